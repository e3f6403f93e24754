/*
 * Tests the lists of weapons and wingmen in the hangar, and then the tutorial that leads through
 * them. The first tests open a list, tap a control inside a row found by its id, and compare the
 * row's state, the toasts and the saved profile. The tutorial tests follow the guide step by step,
 * tapping the hole it leaves open, and run at two screen heights because the hole must match a
 * control's position at both.
 */
#include "actors/weapons/Weapon.h"
#include "scene/LevelScene.h"
#include "tests/hangar/Hangar.h"
#include "ui/battle/Guider.h"
#include "ui/dialogs/EvaluationLayer.h"
#include "ui/dialogs/UIChaozhiLayer.h"
#include "ui/dialogs/UISignLayer.h"

namespace tests {
namespace {

void open(Player& player, std::string_view button) {
    player.goTo<ReadyScene>();
    player.tap(button);
    // Lets the dialog pop in before a row is tapped.
    player.wait(kMoment);
}

// Every row has controls of the same names, so the search must begin at the row.
Widget& inRow(Player& player, int id, std::string_view name) {
    return *rowOf(player, "ListView_Item", id).find(name);
}

/// What the row offers, by the widgets that it shows.
std::string stateOf(Player& player, int id) {
    // Joins the names of all the controls shown. Two at once would give a joined text that matches
    // no expected state, so each comparison also proves that the others are hidden.
    std::string state;
    for (const char* name : {"Button_Unlock", "Button_Arm", "Label_Armed"}) {
        if (inRow(player, id, name).isShown()) state += name;
    }
    return state;
}

/// Waits for the tutorial's step, and taps its hole, which must lie on the named control.
void followGuide(Player& player, GuideMark step, const Node& control) {
    // The step alone is not enough: the guide must also take touches, or the tap would come too
    // early.
    ASSERT_TRUE(player.waitUntil(
        [&] { return player.profile().getGuideMark() == step && Guider::getInstance()->isTouchEnabled(); }));
    const Vec2 hole = Guider::getInstance()->getHole().center();
    // A hole within one unit of the control's position counts as lying on it.
    EXPECT_LT(glm::distance(hole, control.worldPosition()), 1) << control.getName();
    player.tap(hole);
}

TEST(Loadout, UnlockingCostsExactlyThePrice) {
    struct Case {
        const char* button;
        int id;
        int price;
        const char* tip;
        const char* event;
    };
    Player player;
    const LogWatch log;
    for (const Case& item : {Case{"Button_Weapon", 1, 10000, "Unlocked Wisp Fire", "unlock_huoyandan"},
                             Case{"Button_Wingman", 2, 20000, "Unlocked Hornet", "unlock_lizipao"}}) {
        SCOPED_TRACE(item.button);
        // One coin short: with 9999 the weapon must be refused and nothing spent. The single coin
        // added later makes exactly 10000, and the purchase leaves 0.
        player.profile().setOwnGolds(item.price - 1);
        open(player, item.button);
        player.screenshot(format("hangar/loadout-%d", item.id));
        Widget& unlock = inRow(player, item.id, "Button_Unlock");
        EXPECT_EQ(goldIn(unlock), std::to_string(item.price));

        player.tap(unlock);
        EXPECT_TRUE(isToasted("No enough gold coins"));
        player.waitFor<UIChaozhiLayer>();
        player.tap("Button_back");
        player.waitUntilGone<UIChaozhiLayer>();
        EXPECT_EQ(player.profile().getOwnGolds(), item.price - 1);
        EXPECT_EQ(stateOf(player, item.id), "Button_Unlock");

        player.profile().addGolds(1);
        // Taps the same row as before, which must have outlived the gold dialog opened over it.
        player.tap(unlock);
        EXPECT_TRUE(isToasted(item.tip));
        EXPECT_EQ(player.savedProfile().gold, 0);
        EXPECT_EQ(stateOf(player, item.id), "Button_Arm");
        // The plain event is recorded on both taps, the one ending in `_true` only on the tap that
        // bought.
        EXPECT_EQ(timesRecorded(log, item.event), 2);
        EXPECT_EQ(timesRecorded(log, std::string(item.event) + "_true"), 1);
    }
    EXPECT_TRUE(log.errors().empty());
}

TEST(Loadout, ArmingSwapsThePreviewAndIsSaved) {
    Player player(veteran().withWeapon(2));
    open(player, "Button_Weapon");
    EXPECT_EQ(stateOf(player, 2), "Label_Armed");
    player.tap(inRow(player, 4, "Button_Arm"));

    EXPECT_TRUE(isToasted("Equiped successly"));
    EXPECT_EQ(stateOf(player, 1), "Button_Unlock");
    EXPECT_EQ(stateOf(player, 2), "Button_Arm");
    EXPECT_EQ(stateOf(player, 4), "Label_Armed");
    EXPECT_EQ(player.savedProfile().weapon, 4);
    // Exactly one weapon in the scene shows that the preview was replaced, not joined by a second.
    ASSERT_EQ(player.findAll<Weapon>().size(), 1u);
    EXPECT_EQ(player.find<Weapon>()->getWeaponData().id, 4);
}

TEST(Loadout, AGoldTipDoesNothingOnceTheDialogIsGone) {
    Player player(veteran().withGold(0));
    open(player, "Button_Wingman");
    player.tap(inRow(player, 1, "Button_Unlock"));
    player.find<UIReadyPopLayer>()->close();
    // The tap without gold would lead on to the offer of free gold. Closing the list first must
    // stop that, and two seconds give it time to show if it does not.
    player.wait(2);
    EXPECT_FALSE(player.sees<UIChaozhiLayer>());
}

class HangarTutorial : public testing::TestWithParam<float> {};
INSTANTIATE_TEST_SUITE_P(Heights, HangarTutorial, testing::Values(720, 1067));

TEST_P(HangarTutorial, BeginsBareAndWithNoOtherDialog) {
    Player player(newcomer().withWingman(1).withWeapon(4).atGuideMark(GuideMark::MainMenuStart),
                  {.height = GetParam()});
    // Even with the clock two days on, the evaluation dialog must not interrupt the tutorial.
    player.passTime(2 * 24 * 3600);
    player.goTo<ReadyScene>();
    EXPECT_FALSE(player.sees<EvaluationLayer>());
    // The profile began with wingman 1 and weapon 4; at this point of the tutorial the hangar must
    // show neither.
    EXPECT_FALSE(player.profile().isUnlockWingman(1));
    EXPECT_EQ(player.profile().getCurrWingmanId(), 0);
    EXPECT_EQ(player.profile().getCurrWeaponId(), 0);
    followGuide(player, GuideMark::ReadyGo, *player.find("Button_Go"));
    player.waitFor<LevelScene>();
}

TEST_P(HangarTutorial, EndsWithAWingmanAndTheSignIn) {
    Player player(newcomer().atGuideMark(GuideMark::WinContinue), {.height = GetParam(), .online = true});
    player.profile().setTodayByString("2014-10-25-");
    player.goTo<ReadyScene>();
    followGuide(player, GuideMark::ReadyWingman, *player.find("Button_Wingman"));
    player.wait(2);
    const Vec2 hole = Guider::getInstance()->getHole().center();
    // A drag that begins in the hole must not upset the guide: the next step still has to find its
    // hole on the unlock button.
    player.drag(hole, hole + Vec2(0, 90));
    player.wait(1);
    followGuide(player, GuideMark::WingmanUnlock, inRow(player, 1, "Button_Unlock"));
    followGuide(player, GuideMark::WingmanClose, *player.find("Button_Close"));
    player.wait(2);
    // -1 means that nothing has been saved: the profile is not written before the tutorial is
    // finished.
    EXPECT_EQ(player.savedProfile().gold, -1);

    // This last tap ends the tutorial, and with it the first save: the wingman is there and 2000
    // gold is left. Only then does the sign-in dialog open.
    player.tap(visibleCenter());
    EXPECT_EQ(player.savedProfile().guideMark, static_cast<int>(GuideMark::Finished));
    EXPECT_EQ(player.savedProfile().wingman, 1);
    EXPECT_EQ(player.savedProfile().gold, 7000 - 5000);
    player.waitFor<UISignLayer>();
}

}  // namespace
}  // namespace tests
