/*
 * Checks the maps on which a campaign or boss level is chosen: which levels are open, what a start
 * costs, which dialogs step in, and how the map scrolls and opens. Most tests shape a profile with
 * upTo, go straight to the screen and tap a numbered button. A successful start shows as
 * LoadScene, and the price is then read from the saved profile. LevelMaps repeats the layout
 * checks on three screen heights.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/io/KeyValueStore.h"
#include "logic/profile/ProfileText.h"
#include "scene/BossLevelScene.h"
#include "scene/LevelScene.h"
#include "scene/LoadScene.h"
#include "scene/ReadyScene.h"
#include "tests/player/Player.h"
#include "ui/UICostItem.h"
#include "ui/battle/Guider.h"
#include "ui/dialogs/BuyEnergyLayer.h"
#include "ui/dialogs/UIReadyPopLayer.h"
#include "ui/dialogs/WeaponNotArmLayer.h"
#include "utils/Base64.h"
#include "utils/MD5.h"

namespace tests {
using namespace zorvanta;
namespace {

// Sets the campaign and the boss progress alike, so one profile serves both maps.
Profile upTo(int level) {
    return veteran().with([level](UserData& user) {
        user.setCurrLevel(level);
        user.setCurrBossLevel(level);
    });
}

TEST(LevelSelect, ATapOnAnOpenLevelStartsItForOneEnergyWithAnOwnedFighter) {
    Player player(upTo(3).withEnergy(1));
    // Selects a fighter that this profile does not own. Starting the level must fall back to
    // fighter 1, as checked below.
    player.profile().setCurrHeroId(UserData::kBaoFengHeroId);
    player.goTo<LevelScene>();
    // The map preselects the highest open level before anything is tapped.
    EXPECT_EQ(player.profile().getClickLevel(), 3);
    player.tap("Button_4");
    ASSERT_FALSE(player.sees<LoadScene>()) << "level 4 is locked";

    player.tap("Button_2");
    EXPECT_EQ(player.waitFor<LoadScene>().getTarget(), SceneID::FIGHT);
    EXPECT_EQ(player.profile().getClickLevel(), 2);
    EXPECT_EQ(player.profile().getCurrHeroId(), 1);
    // The single unit of energy is spent and already saved when the loading screen appears.
    EXPECT_EQ(player.savedProfile().energy, 0);
}

TEST(LevelSelect, TwoFingersLiftedInOneFramePayOnce) {
    Player player(upTo(2).withEnergy(5));
    player.goTo<LevelScene>();
    // Both buttons can start a level, so either finger alone would be enough to pay.
    const Vec2 places[] = {player.find("Button_Go")->worldPosition(),
                           player.find("Button_1")->worldPosition()};
    for (const int finger : {0, 1}) player.press(places[finger], finger);
    for (const int finger : {0, 1}) {
        // Both releases are delivered without a frame between them, so the second arrives while
        // the map is still there. Five energy must become 4, not 3.
        deliverInput({.type = InputEvent::Type::TouchEnded, .location = places[finger], .finger = finger});
    }
    player.waitFor<LoadScene>();
    EXPECT_EQ(player.savedProfile().energy, 4);
}

TEST(LevelSelect, ABossCostsThreeEnergyWhichCanBeBoughtOnTheSpot) {
    // One energy short of the price, with gold enough to buy the missing unit.
    Player player(upTo(2).withEnergy(2).withGold(2500));
    player.goTo<BossLevelScene>();
    player.tap("Button_Go");
    player.waitFor<BuyEnergyLayer>();
    // A tap that ends in the offer to buy must not play the button's sound.
    EXPECT_EQ(Audio::instance().timesPlayed("music/sfx_button.mp3"), 0);
    player.tap("Button_BuyOne");
    EXPECT_EQ(player.read("AtlasLabel_Energy"), "3");
    // One unit costs 2000: 2500 less 500. The screen behind the dialog must show the new amount
    // too.
    EXPECT_EQ(player.findAll<UICostItem>().front()->getGoldNum(), 500);
    player.tap("Button_Close");
    player.waitUntilGone<BuyEnergyLayer>();

    player.turnWheel(visibleCenter(), -10);
    // Picks boss 1 although the map opened for boss 2, so the check of the clicked level cannot
    // pass by the preselection. The three units then go down to 0.
    player.tap("Button_1");
    player.waitFor<LoadScene>();
    EXPECT_EQ(player.profile().getGameMode(), GameMode::Boss);
    EXPECT_EQ(player.profile().getClickBossLevel(), 1);
    EXPECT_EQ(player.savedProfile().energy, 0);
}

TEST(LevelSelect, FromLevelSixAnUnarmedPlayerIsRemindedAndPaysOnlyToInsist) {
    Player player;
    // A fresh profile comes with a weapon; only a stored one can be without.
    KeyValueStore::instance().setString(MD5("ownWeaponData").toString(), base64_encode(mapToJson({{4, 0}})));
    player.loadVeteran();
    upTo(6).withEnergy(5).applyTo(player.profile());
    player.goTo<LevelScene>();
    // Level 5 starts without a reminder and takes the energy from 5 to 4.
    player.tap("Button_5");
    player.waitFor<LoadScene>();

    player.goTo<LevelScene>();
    player.tap("Button_6");
    player.waitFor<WeaponNotArmLayer>();
    // In this dialog "Button_Go" leads to the equipment and costs nothing, so the energy stays at
    // 4.
    player.tap("Button_Go");
    player.waitFor<UIReadyPopLayer>();
    EXPECT_EQ(player.profile().getEneryNum(), 4);

    player.goTo<LevelScene>();
    player.tap("Button_6");
    player.waitFor<WeaponNotArmLayer>();
    // "Button_Back" is the one that insists on playing unarmed, and it pays: 4 becomes 3.
    player.tap("Button_Back");
    player.waitFor<LoadScene>();
    EXPECT_EQ(player.savedProfile().energy, 3);
}

TEST(LevelSelect, OnlyOpenLevelsShowStarsAndALitRoute) {
    Player player(upTo(2));
    player.profile().setStar(1, 2);
    // Level 3 is still locked. Its stored stars must not show, which is why zero is expected for
    // it below.
    player.profile().setStar(3, 3);
    player.goTo<LevelScene>();
    const auto goldStars = [&](const char* button) {
        int count = 0;
        for (const char* name : {"Image_star1", "Image_star2", "Image_star3"}) {
            const Color color = player.colorAt(player.find(button)->find(name)->worldPosition());
            // Reads the drawn pixel at the middle of each star. Gold has far more red than blue:
            // (250, 200, 60) counts, while an even grey does not.
            count += color.r > color.b + 40;
        }
        return count;
    };
    EXPECT_EQ(goldStars("Button_1"), 2);
    EXPECT_EQ(goldStars("Button_3"), 0);
    EXPECT_TRUE(player.find<CheckBox>("CheckBox_2")->isSelected());
    EXPECT_FALSE(player.find<CheckBox>("CheckBox_3")->isSelected());
}

TEST(LevelSelect, ADragMovesAllThreePlanesAndStartsNothing) {
    Player player(upTo(1));
    player.goTo<LevelScene>();
    const Vec2 level = player.find("Button_1")->worldPosition();
    // The drag starts on an open level's button, so it also proves that a scroll is not taken for
    // a tap.
    player.drag(level, level - Vec2(0, 150));
    player.wait(2);
    const float percent = player.find<ScrollView>("ScrollView_Level")->getPercent();
    // Makes sure that the map moved at all, since views that stand still would agree with each
    // other as well.
    EXPECT_LT(percent, 97);
    for (const ScrollView* view : player.findAll<ScrollView>())
        EXPECT_NEAR(view->getPercent(), percent, 0.01);
}

TEST(LevelSelect, TheCountersKeepUpAndOnlyTheButtonLeadsBack) {
    Player player(veteran().withEnergy(3));
    player.goTo<LevelScene>();
    player.profile().setOwnGolds(75);  // As the offer wall does, long after its dialog.
    player.wait(5.5f);
    // Counted from ten minutes, 5.5 seconds leave 594.5, which shows as 9 minutes and 54 seconds.
    EXPECT_EQ(player.read("Label_Time"), "09:54");
    EXPECT_EQ(player.find<UICostItem>()->getGoldNum(), 75);
    player.pressKey(Key::Back);
    // The button can still be tapped, so the Back key before it did not leave the map.
    player.tap("Button_Back");
    player.waitFor<ReadyScene>();
}

class LevelMaps : public testing::TestWithParam<int> {
protected:
    /// Whichever level is the highest, the map opens with its marker clear of the header and the footer.
    template <class Screen>
    void expectEveryLevelInView(int lastLevel) {
        for (int level = 1; level <= lastLevel; ++level) {
            // Changes the live profile, and goTo then builds the screen anew. The map's opening
            // position is thus worked out again for each level.
            upTo(level).applyTo(player.profile());
            player.goTo<Screen>();
            const Vec2 marker = player.find("Image_currLevel")->worldPosition();
            // The marker has to sit within three units of the level's own button, or its height on
            // the screen would prove nothing about the level.
            EXPECT_LT(length(marker - player.find(format("Button_%d", level))->worldPosition()), 3) << level;
            // On a screen 720 high, the marker must lie between 140 and 600.
            EXPECT_GT(marker.y, 140) << level;
            EXPECT_LT(marker.y, visibleSize().height - 120) << level;
        }
    }

    // The parameter is set before the fixture is built, so it can be used in this initializer.
    Player player{veteran(), {.height = static_cast<float>(GetParam())}};
};

TEST_P(LevelMaps, OpenOnTheHighestLevel) {
    expectEveryLevelInView<LevelScene>(UserData::kMaxLevel);
    expectEveryLevelInView<BossLevelScene>(UserData::kMaxBossLevel);
}

TEST_P(LevelMaps, TheTutorialsHoleStartsLevelOne) {
    player.profile().setGuideMark(GuideMark::ReadyGo);
    player.goTo<LevelScene>();
    player.wait(1);
    // Taps where the hole is and not a named button, so a hole that misses the control of level 1
    // fails.
    player.tap(player.waitFor<Guider>().getHole().center());
    player.waitFor<LoadScene>();
    EXPECT_EQ(player.profile().getClickLevel(), 1);
}

INSTANTIATE_TEST_SUITE_P(Heights, LevelMaps, testing::Values(720, 800, 1067));

}  // namespace
}  // namespace tests
