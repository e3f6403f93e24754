/*
 * Buys upgrades by tapping the dials and the upgrade button, then compares the profile, its saved
 * copy and the widgets. A dial selects a track and Button_Upgrade pays for the selected one, so
 * the order of those taps matters. The two helpers find a track's mark and ring through child tags
 * computed from the track's number. The remaining cases cover a full track, a price missed by one
 * coin, gold that arrives from outside and the purchase made in the tutorial.
 */
#include "engine/render/RadialProgress.h"
#include "scene/UpgradeScene1.h"
#include "tests/hangar/Hangar.h"
#include "ui/battle/Guider.h"
#include "ui/dialogs/UIChaozhiLayer.h"

namespace tests {
namespace {

bool isMarked(const UpgradeScene1& screen, UpgradeType track) {
    // Tags are multiples of the track's number: track 2 has its mark at 2220 and its ring at 2000.
    // The child must exist, as the result is used unchecked.
    return screen.getChildByTag(static_cast<int>(track) * 1110)->isVisible();
}

float ringOf(const UpgradeScene1& screen, UpgradeType track) {
    // The cast to a reference throws std::bad_cast if the tagged child is of another type, which
    // ends the test instead of reading a wrong object.
    return dynamic_cast<RadialProgress&>(*screen.getChildByTag(static_cast<int>(track) * 1000)).getPercent();
}

TEST(Upgrades, EachDialRaisesItsOwnTrack) {
    // Ordered by the numbers of the tracks, which start at 1: track n uses entry n - 1. The second
    // name is the middle part of the names of the track's check boxes.
    const std::pair<const char*, const char*> dials[] = {
        {"Button_Plane", "zhanji"},  {"Button_Shield", "hudun"},    {"Button_Rage", "baozou"},
        {"Button_Weapon", "weapon"}, {"Button_Wingman", "wingman"}, {"Button_Bomb", "hedan"}};
    Player player(veteran().withGold(100000));
    const UpgradeScene1& screen = player.goTo<UpgradeScene1>();
    for (const UpgradeType track : kUpgradeTypes) {
        const auto& [button, pips] = dials[static_cast<int>(track) - 1];
        SCOPED_TRACE(button);
        player.tap(button);
        // The price has to be read before the purchase, because the button may show another one
        // afterwards.
        const int left = player.profile().getOwnGolds() - std::stoi(goldIn(*player.find("Button_Upgrade")));
        player.tap("Button_Upgrade");

        EXPECT_EQ(player.profile().getUserUpgradeLevel(track), 1);
        EXPECT_EQ(player.savedProfile().gold, left);
        EXPECT_EQ(purse(player), std::to_string(left));
        EXPECT_TRUE(player.find<CheckBox>(format("CheckBox_%s_1", pips))->isSelected());
        EXPECT_FALSE(player.find<CheckBox>(format("CheckBox_%s_2", pips))->isSelected());
        // A track has five levels, so the first fills a fifth of the ring.
        EXPECT_EQ(ringOf(screen, track), 20);
    }
}

TEST(Upgrades, AFullTrackHasNothingForSale) {
    // One level below full, so the first tap buys the last level for 25000.
    Player player(veteran().withUpgrade(UpgradeType::Plane, 4).withGold(100000));
    const UpgradeScene1& screen = player.goTo<UpgradeScene1>();
    player.tap("Button_Upgrade");
    // Aims at the spot on the screen, as a finger would, although the button is dim by now. The
    // wait that follows gives a wrongly opened dialog time to appear.
    player.tap(player.find("Button_Upgrade")->worldPosition());
    player.wait(2);
    EXPECT_EQ(player.profile().getOwnGolds(), 100000 - 25000);
    EXPECT_EQ(player.read("BitmapLabel_Tip"), "Fighter: health +100%, attack +100%");
    EXPECT_FALSE(player.find("Button_Upgrade")->isBright());
    EXPECT_FALSE(player.sees("Image_Gold"));
    // The remaining 75000 would pay for a lot, but a full track must not be marked as affordable.
    EXPECT_FALSE(isMarked(screen, UpgradeType::Plane));
    EXPECT_FALSE(player.sees<UIChaozhiLayer>());

    // The disabled state belongs to the selected track, so choosing another must bring back the
    // button and its price.
    player.tap("Button_Shield");
    EXPECT_TRUE(player.find("Button_Upgrade")->isEnabled());
    EXPECT_TRUE(player.sees("Image_Gold"));
}

TEST(Upgrades, OneCoinShortLeadsToFreeGoldAndTheExactPriceWillDo) {
    Player player(veteran().withGold(999));
    const LogWatch log;
    const UpgradeScene1& screen = player.goTo<UpgradeScene1>();
    EXPECT_FALSE(isMarked(screen, UpgradeType::Plane));
    player.tap("Button_Upgrade");
    player.waitFor<UIChaozhiLayer>();
    EXPECT_EQ(player.profile().getUserUpgradeLevel(UpgradeType::Plane), 0);
    // The attempt is recorded once even though nothing was bought.
    EXPECT_EQ(timesRecorded(log, "upgrade_Plane"), 1);

    // The missing coin arrives while the dialog is open, and the mark must have caught up once it
    // has closed.
    player.profile().addGolds(1);
    player.tap("Button_back");
    player.waitUntilGone<UIChaozhiLayer>();
    EXPECT_TRUE(isMarked(screen, UpgradeType::Plane));
    player.tap("Button_Upgrade");
    EXPECT_EQ(player.savedProfile().gold, 0);
    EXPECT_TRUE(log.errors().empty());
}

TEST(Upgrades, GoldCreditedAfterItsDialogClosedIsShownAndMarked) {
    Player player(veteran().withGold(999));
    const UpgradeScene1& screen = player.goTo<UpgradeScene1>();
    EXPECT_FALSE(isMarked(screen, UpgradeType::Plane));
    player.profile().addGolds(1);  // As the offer wall does, long after its dialog.
    // A single frame has to be enough, without any tap or dialog to prompt the screen.
    player.step();
    EXPECT_EQ(purse(player), "1000");
    EXPECT_TRUE(isMarked(screen, UpgradeType::Plane));
}

TEST(Upgrades, TheTutorialPaysForTheFirst) {
    Player player(newcomer().atGuideMark(GuideMark::WinUpgrade), {.height = 1067});
    player.goTo<UpgradeScene1>();
    const Guider& guide = *Guider::getInstance();
    // The guide blocks touches at first, so tapping its hole earlier would be lost.
    ASSERT_TRUE(player.waitUntil([&] { return guide.isTouchEnabled(); }));
    player.tap(guide.getHole().center());
    EXPECT_EQ(player.profile().getUserUpgradeLevel(UpgradeType::Plane), 1);
    // The balance stands at 0 after the purchase, not below it.
    EXPECT_EQ(player.profile().getOwnGolds(), 0);
    EXPECT_EQ(player.profile().getGuideMark(), GuideMark::UpgradeDone);
    // The hole has moved on to the back button, which is the next step of the lesson.
    EXPECT_LT(glm::distance(guide.getHole().center(), player.find("Button_Back")->worldPosition()), 1);
}

}  // namespace
}  // namespace tests
