/*
 * Checks the battle HUD, its pause menu, the revive dialog and the simpler level layer by tapping
 * them and reading the widgets back. Most tests use a Cockpit, whose counters show which requests
 * reached the battle and how often. Timing matters throughout: waits are chosen to fall just
 * before and just after a change, so altering a duration in the game means recalculating them. The
 * two helpers look through the HUD's direct children, because the cool-down digits and overlays
 * are added there and not inside the layout.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/armature/Armature.h"
#include "engine/render/RadialProgress.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "scene/LoadScene.h"
#include "tests/hud/Cockpit.h"
#include "tests/support/LogWatch.h"
#include "ui/battle/Story.h"
#include "ui/battle/UILevelLayer.h"
#include "ui/battle/UIPauseLayer.h"
#include "ui/battle/UIResurrectionLayer.h"
#include "ui/dialogs/UIContactUsLayer.h"
#include "ui/dialogs/UISettingLayer.h"

namespace tests {
namespace {

using namespace zorvanta;
using testing::Contains;
using testing::HasSubstr;

/// The digits over a button that is cooling down; empty while there are none.
std::string cooldownOf(const Cockpit& cockpit, const char* icon) {
    // The digits carry no name. They are recognised as the shown label placed at exactly the
    // icon's position, so moving either one alone would make this return an empty string.
    const Vec2 place = cockpit.hud->getChildByName(icon)->getPosition();
    for (const Node* part : cockpit.hud->getChildren()) {
        const auto* digits = dynamic_cast<const Label*>(part);
        if (digits && digits->isShown() && digits->getPosition() == place) return digits->getText();
    }
    return "";
}

/// Where among the HUD's children, which are drawn in their order, the first shown one of that kind stands.
template <class Part>
std::ptrdiff_t drawnAt(const Cockpit& cockpit) {
    const auto& parts = cockpit.hud->getChildren();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Hidden parts are skipped, and -1 is returned when none is shown, which sorts before
        // every real index.
        if (dynamic_cast<const Part*>(parts[i].get()) && parts[i]->isShown())
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

TEST(Hud, StartsTheBattleOnceAndAddsTheBonusStagesScoreOnReturn) {
    Cockpit cockpit;
    EXPECT_EQ(cockpit.starts, 1);
    cockpit.hud->addScore(250);

    // The pushed scene covers the HUD without destroying it, as a bonus stage does. The step lets
    // the change take effect before the profile is altered.
    Director::instance().pushScene(Scene::create());
    cockpit.step();
    cockpit.profile().addDiamondSceneScore(1000);
    cockpit.profile().setBackFromDiamondScene(true);
    Director::instance().popScene();
    cockpit.step();

    // The 250 scored earlier and the bonus of 1000 are added together.
    EXPECT_EQ(cockpit.read("Label_Score"), "1250");
    // The flag must be used up, or a later return would add the bonus again.
    EXPECT_FALSE(cockpit.profile().backFromDiamondScene());
    EXPECT_EQ(cockpit.starts, 1);
}

TEST(Hud, ACampaignLevelWaitsForItsOpeningStory) {
    // Gives level 1 a story of one line, so that a single tap finishes it.
    Cockpit cockpit(
        veteran().with([](UserData& user) { user.setGameMode(GameMode::Normal); }),
        {.tables = {{"Storys", R"(<Story level="1" type="1" position="1" speaker="1" content="Go!"/>)"}}});
    cockpit.waitFor<Story>();
    // The battle must still be waiting after the story has had time to settle; only the tap lets
    // it start.
    cockpit.wait(0.6f);
    EXPECT_EQ(cockpit.starts, 0);
    cockpit.tap(visibleCenter());
    EXPECT_EQ(cockpit.starts, 1);
}

TEST(Hud, TheBosssBarsDrainInTurnAndHideWhenEmpty) {
    Cockpit cockpit;
    EXPECT_FALSE(cockpit.sees("Image_Boss"));
    cockpit.hud->showBossBloodBar(true);
    // Each bar stands for half of the health. At 75 the upper one holds (75 - 50) * 2 = 50 and the
    // lower is full; at 20 the upper is empty and the lower holds 20 * 2 = 40. At 0 both are
    // refilled for the next boss and hidden.
    const struct {
        float health, upper, lower;
    } cases[] = {{75, 50, 100}, {50, 0, 100}, {20, 0, 40}, {0, 100, 100}};
    for (const auto& [health, upper, lower] : cases) {
        cockpit.hud->updateBossBloodPercent(health);
        EXPECT_EQ(cockpit.percentOf("ProgressBar_BossBlood1"), upper) << health;
        EXPECT_EQ(cockpit.percentOf("ProgressBar_BossBlood2"), lower) << health;
        EXPECT_EQ(cockpit.sees("Image_Boss"), health > 0);
    }
}

TEST(Hud, HandsTheResultsToTheProfile) {
    Cockpit cockpit;
    cockpit.hud->addScore(700);
    cockpit.hud->addGold(50);
    // The battle time is the sum of the steps, 1.5 + 2 = 3.5 s.
    cockpit.hud->Update(1.5f);
    cockpit.hud->Update(2);
    // The fraction is cut off and not rounded, so 33.9 is stored as 33.
    cockpit.hud->updateBloodPercent(33.9f);
    cockpit.hud->calculateScore();
    EXPECT_EQ(cockpit.profile().battleScore, 700);
    EXPECT_EQ(cockpit.profile().battleTime, 3.5f);
    EXPECT_EQ(cockpit.profile().battleHpPercent, 33);
}

TEST(Hud, TheScoreStopsAtTheLargestInt) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Cockpit cockpit;
    cockpit.hud->addScore(kMost - 100);
    // The plain sum would pass the limit by 150 and overflow, so the score has to be held at the
    // maximum, both on the label and in the profile.
    cockpit.hud->addScore(250);
    EXPECT_EQ(cockpit.read("Label_Score"), std::to_string(kMost));
    cockpit.hud->calculateScore();
    EXPECT_EQ(cockpit.profile().battleScore, kMost);
}

TEST(Hud, AButtonActsOnPressAndIsReadyAgainAsItsLastDigitShows) {
    Cockpit cockpit;
    const struct {
        const char *button, *counter, *icon;
        // Refers to the cockpit's live counter, so each check in the loop sees the current number
        // of uses.
        const int& uses;
    } abilities[] = {{"Button_Nuke", "Label_Nuke", "hedantubiao", cockpit.nukes},
                     {"Button_Guard", "Label_Guard", "huduntubiao", cockpit.shields}};
    for (const auto& [button, counter, icon, uses] : abilities) {
        SCOPED_TRACE(button);
        const Vec2 place = cockpit.find(button)->worldPosition();
        cockpit.press(place);
        // Checked before the finger lifts, because the ability must act on the press.
        EXPECT_EQ(uses, 1);
        cockpit.release(place);
        EXPECT_EQ(cockpit.read(counter), "2");
        EXPECT_EQ(cooldownOf(cockpit, icon), "5");

        // At 3.7 s of the five-second cool-down a tap is still refused. At 4.5 s the digit is 1,
        // the dark overlay is gone and the button works again, half a second before the count
        // would end.
        cockpit.wait(3.7f);
        cockpit.tap(place);
        EXPECT_EQ(uses, 1);
        EXPECT_TRUE(cockpit.sees<RadialProgress>());
        cockpit.wait(0.8f);
        EXPECT_EQ(cooldownOf(cockpit, icon), "1");
        EXPECT_FALSE(cockpit.sees<RadialProgress>());

        cockpit.tap(place);
        EXPECT_EQ(uses, 2);
        // The first count would have ended 5 s after its press, which falls within this wait. Its
        // end must not shorten or clear the new count, which still shows 5.
        cockpit.wait(0.8f);
        EXPECT_EQ(cooldownOf(cockpit, icon), "5") << "the new count has a whole first second";
        // Now 5.1 s after the second use, so the digits have gone.
        cockpit.wait(4.3f);
        EXPECT_EQ(cooldownOf(cockpit, icon), "");
    }
}

// The buttons of the layout are open frames over their icons; the cool-down darkens the frame as well.
TEST(Hud, TheCoolDownIsDrawnOverTheLayoutsButtons) {
    Cockpit cockpit;
    cockpit.tap("Button_Nuke");
    cockpit.wait(1.5f);
    ASSERT_EQ(cooldownOf(cockpit, "hedantubiao"), "4");
    cockpit.screenshot("hud/cool-down");
    const auto& parts = cockpit.hud->getChildren();
    // The children are held in Ref, so the projection compares raw pointers to find where the
    // layout stands.
    const auto layout = std::ranges::find(parts, static_cast<Node*>(cockpit.hud->root()), &Ref<Node>::get);
    ASSERT_NE(layout, parts.end());
    // From back to front the order must be icon, layout, overlay, digits. The icon is checked by
    // its z-order because it has to lie beneath the layout's open frame.
    EXPECT_GT(drawnAt<RadialProgress>(cockpit), layout - parts.begin());
    EXPECT_GT(drawnAt<Label>(cockpit), drawnAt<RadialProgress>(cockpit));
    EXPECT_LT(cockpit.hud->getChildByName("hedantubiao")->getZOrder(), (*layout)->getZOrder());
}

TEST(Hud, NothingIsSpentWhileEmptyDeadPausedOrOver) {
    Cockpit cockpit(veteran().withNukes(0).withShields(1));
    EXPECT_EQ(cockpit.findAll<Armature>("gaoguangshanliang").size(), 1u);
    cockpit.tap("Button_Nuke");

    // Each obstacle is set up and undone before the next, so every refused tap has a single cause.
    // The end of the game comes last because nothing here reverts it.
    cockpit.alive = false;
    cockpit.tap("Button_Guard");
    cockpit.alive = true;
    cockpit.pauseGame();
    cockpit.tap("Button_Guard");
    cockpit.resumeGame();
    cockpit.hud->gameEnd();
    cockpit.tap("Button_Guard");
    cockpit.tap("Button_Pause");

    // The sum covers both abilities, and the unchanged stock below shows that no shield was taken
    // without being used.
    EXPECT_EQ(cockpit.nukes + cockpit.shields, 0);
    EXPECT_EQ(cockpit.profile().getGuardNum(), 1);
    EXPECT_FALSE(cockpit.sees<UIPauseLayer>());
}

TEST(Hud, TheTutorialBringsInOneButtonAtATime) {
    Cockpit cockpit(newcomer().withNukes(3).withShields(3).atGuideMark(GuideMark::FightReady));
    cockpit.tap("Button_Pause");
    EXPECT_FALSE(cockpit.sees<UIPauseLayer>() || cockpit.sees("Button_Shop") || cockpit.sees("Button_Guard"));

    cockpit.pauseGame();
    // The lesson's step has to be set before its button is enabled, since the profile tells the
    // HUD which lesson is running.
    cockpit.profile().setGuideMark(GuideMark::UseGuard);
    cockpit.hud->setGuardButtonEnable(true);
    EXPECT_FALSE(cockpit.sees("Button_Nuke"));
    cockpit.press({43, 41});
    EXPECT_EQ(cockpit.shields, 1) << "its lesson lets it act in a paused battle";

    cockpit.profile().setGuideMark(GuideMark::UseNuke);
    cockpit.hud->setNukeButtonEnable(true);
    // Uses a second finger, as the first still rests on the shield button. The battle remains
    // paused here as well.
    cockpit.press({43, 139}, 1);
    EXPECT_EQ(cockpit.nukes, 1);
}

TEST(Hud, AFurtherHitProlongsTheFlash) {
    Cockpit cockpit;
    cockpit.hud->showHurtEffect();
    cockpit.wait(0.3f);
    cockpit.hud->showHurtEffect();
    // This is 0.6 s after the first hit but 0.3 s after the second. The flash must still be at
    // full strength, and it has faded 0.3 s later; had the second hit been ignored, it would be
    // gone already.
    cockpit.wait(0.3f);
    const std::vector<Sprite*> corners = cockpit.findAll<Sprite>();
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[0]->getOpacity(), 255);
    cockpit.wait(0.3f);
    EXPECT_EQ(corners[0]->getOpacity(), 0);
}

TEST(Hud, IsOneDrawCallWithEveryBarShowing) {
    // Twelve shields need a two-digit counter and the empty nuke stock has its own look, so less
    // common widgets are included in the batch.
    Cockpit cockpit(veteran().withNukes(0).withShields(12));
    cockpit.hud->showBossBloodBar(true);
    cockpit.hud->showFreightPlaneBloodBar(true);
    EXPECT_EQ(cockpit.snapshot().drawCalls, 1);
}

TEST(PauseMenu, HoldsTheBattleUntilItsCountdownEnds) {
    Cockpit cockpit;
    // The second round also shows that the menu can be opened again after a finished countdown.
    for (const char* opener : {"Button_Pause", "Button_Shop"}) {
        cockpit.tap(opener);
        ASSERT_EQ(cockpit.findAll<UIPauseLayer>().size(), 1u);
        cockpit.tap("Button_Go");
        EXPECT_FALSE(cockpit.sees<UIPauseLayer>());
        cockpit.wait(1.3f);
        // The menu is already closed, but the battle stays paused until the countdown ends,
        // between 1.3 and 1.6 s after the tap.
        EXPECT_TRUE(cockpit.profile().getGamePause());
        cockpit.wait(0.3f);
        EXPECT_FALSE(cockpit.profile().getGamePause());
        EXPECT_FALSE(cockpit.sees<Armature>("daojishi"));
    }
}

TEST(PauseMenu, OpensTheSettingsAndTheContactDialog) {
    Cockpit cockpit;
    cockpit.tap("Button_Pause");
    cockpit.wait(0.5f);
    cockpit.screenshot("hud/pause-menu");
    cockpit.tap("Button_setting");
    cockpit.waitFor<UISettingLayer>().close();
    // The settings must be gone before the pause menu beneath them can receive the next tap.
    cockpit.waitUntilGone<UISettingLayer>();
    cockpit.tap("Button_ContactUs");
    cockpit.waitFor<UIContactUsLayer>();
}

TEST(PauseMenu, LeavingACampaignLevelReportsItAsCancelled) {
    Cockpit cockpit;
    cockpit.profile().setGameMode(GameMode::Normal);
    cockpit.profile().setClickLevel(7);
    cockpit.tap("Button_Pause");
    // Starts after the menu has opened, so that only lines logged on leaving are looked at. Level
    // 7 appears there with two digits, as Level_07.
    const LogWatch log;
    cockpit.tap("Button_Back");
    EXPECT_EQ(cockpit.waitFor<LoadScene>().getTarget(), SceneID::READY);
    EXPECT_THAT(log.lines(), Contains(HasSubstr("failLevel Level_07")));
    EXPECT_THAT(log.lines(), Contains(HasSubstr("event Level_07_Cancel")));
}

TEST(ReviveDialog, ActsOnceHoweverFastItIsTapped) {
    Cockpit cockpit;
    // Either button gets to be the first tapped. The first pass must end in a revival and the
    // second in a surrender, so each counter reaches 1, and any extra action would push one to 2.
    for (const auto& taps :
         {std::array{"Button_Buy", "Button_back"}, std::array{"Button_back", "Button_Buy"}}) {
        UIResurrectionLayer* dialog = cockpit.add(UIResurrectionLayer::create());
        dialog->setHandler(&cockpit);
        cockpit.wait(0.6f);
        // A second finger is already down on the other button, and the first comes back for more.
        const Vec2 other = dialog->find(taps[1])->worldPosition();
        cockpit.press(other, 1);
        cockpit.tap(*dialog->find(taps[0]));
        cockpit.release(other, 1);
        // The dialog is still used through its raw pointer here, so it has to outlive the first
        // tap. It must then disappear within 0.2 s.
        cockpit.tap(*dialog->find(taps[0]));
        cockpit.waitUntilGone<UIResurrectionLayer>(0.2f);
    }
    EXPECT_EQ(cockpit.revives, 1);
    EXPECT_EQ(cockpit.surrenders, 1);
}

TEST(LevelLayer, ShowsTheScoreAndAPauseMenuButSpendsAndPausesNothing) {
    Player player(veteran().withNukes(2));
    player.run(Scene::holding(UILevelLayer::create()));
    player.find<UILevelLayer>()->updateScore(40);
    EXPECT_EQ(player.read("Label_Score"), "40");
    player.tap("Button_Nuke");
    EXPECT_EQ(player.profile().getNukeNum(), 2);

    player.tap("Button_Pause");
    // The pause menu opens here without touching the profile's pause flag, unlike the one over the
    // battle HUD.
    EXPECT_FALSE(player.profile().getGamePause());
    player.tap("Button_Go");
    // The countdown lasts between 2.8 and 3.2 s here, about twice as long as the one over the
    // battle HUD.
    player.wait(2.8f);
    EXPECT_TRUE(player.sees<Armature>("daojishi"));
    player.wait(0.4f);
    EXPECT_FALSE(player.sees<Armature>("daojishi"));
}

}  // namespace
}  // namespace tests
