/*
 * Plays the shop and reminder dialogs through simulated fingers and checks what the gold, the
 * saved profile and the callbacks show afterwards. The offers are first tried one coin short,
 * which leads to the free-gold dialog, and then with the exact price. The mash() helper supplies
 * overlapping touches, so that a dialog which acted more than once would show up as a second
 * charge, payment or callback.
 */
#include "tests/hangar/Hangar.h"
#include "ui/dialogs/EvaluationLayer.h"
#include "ui/dialogs/RecommandWingmanLayer.h"
#include "ui/dialogs/UIChaozhiLayer.h"
#include "ui/dialogs/UIZhanjiUnlockLayer.h"
#include "ui/dialogs/WeaponNotArmLayer.h"

namespace tests {
namespace {

constexpr int kDay = 24 * 3600;

/// Two fingers are down on the two buttons before either lifts, and then the second is tapped again.
void mash(Player& player, std::string_view first, std::string_view second) {
    // Both positions are read once, after this wait, and stay fixed for the touches below.
    player.wait(kMoment);
    const Vec2 one = player.find(first)->worldPosition();
    const Vec2 other = player.find(second)->worldPosition();
    player.press(one, 0);
    player.press(other, 1);
    player.release(one, 0);
    player.release(other, 1);
    // The first release may already have closed the dialog, so the button is looked up again and
    // the extra tap is skipped if it is gone.
    if (const Widget* button = player.find(second)) {
        // Within one frame, or the shrinking dialog would pull the button from under the finger.
        for (const auto type : {InputEvent::Type::TouchBegan, InputEvent::Type::TouchEnded}) {
            deliverInput({.type = type, .location = button->worldPosition()});
        }
    }
    player.wait(kMoment);
}

TEST(FighterOffer, ChargesThePriceThatItShows) {
    Player player(veteran().withGold(59999).withNukes(1).withShields(2));
    player.goTo<ReadyScene>();
    // The reference is kept across the purchase, so the same lock widget is checked before and
    // after.
    const Widget& lock = *rowOf(player, "ListView_Planes", 3).find("Image_Lock");
    chooseFighter(player, 3);
    EXPECT_EQ(goldIn(*player.find("Button_go")), "60000");

    player.tap("Button_go");
    player.waitFor<UIChaozhiLayer>();
    player.tap("Button_back");
    player.waitUntilGone<UIChaozhiLayer>();
    EXPECT_EQ(player.profile().getOwnGolds(), 59999);
    EXPECT_TRUE(lock.isVisible());

    // Makes exactly 60000, so the purchase must succeed and leave 0. The stock grows from 1 nuke
    // to 4 and from 2 shields to 5, three of each coming with the fighter.
    player.profile().addGolds(1);
    player.tap("Button_go");
    EXPECT_TRUE(isToasted("Unlocked Vedadudiru"));
    player.waitUntilGone<UIZhanjiUnlockLayer>();
    EXPECT_FALSE(lock.isVisible());
    EXPECT_EQ(player.savedProfile().gold, 0);
    EXPECT_EQ(player.savedProfile().nukes, 4);
    EXPECT_EQ(player.savedProfile().shields, 5);
}

TEST(FighterOffer, ADoubleTapChargesOnce) {
    Player player(veteran().withGold(200000));
    player.goTo<ReadyScene>();
    chooseFighter(player, 3);
    // One charge leaves 140000 of the 200000; a second would still be affordable and leave 80000.
    mash(player, "Button_go", "Button_go");
    EXPECT_EQ(player.savedProfile().gold, 140000);
}

TEST(Rating, PaysOnceAfterTheStoreWasOpened) {
    Player player(veteran().withGold(0));
    player.goTo<ReadyScene>();
    EXPECT_FALSE(player.sees<EvaluationLayer>()) << "not on the first day";
    player.passTime(kDay);
    player.goTo<ReadyScene>();
    // The close button must stay away until the store has been opened through Button_Go.
    EXPECT_FALSE(player.sees("Button_Close"));
    player.tap("Button_Go");
    player.tap("Button_Go");
    mash(player, "Button_Close", "Button_Close");
    // Two trips to the store and three touches on the close button still pay a single 1000.
    EXPECT_EQ(player.savedProfile().gold, 1000);
    EXPECT_EQ(purse(player), "1000");
}

TEST(Rating, DecliningPaysNothingAndIsFinal) {
    Player player(veteran().withGold(0));
    player.passTime(kDay);
    player.goTo<ReadyScene>();
    ASSERT_TRUE(player.sees<EvaluationLayer>());
    mash(player, "Button_Back", "Button_Back");
    EXPECT_EQ(player.savedProfile().gold, 0);

    // Loading the profile again shows that the refusal was stored and not just remembered by the
    // running game.
    player.profile().loadData();
    player.goTo<ReadyScene>();
    EXPECT_FALSE(player.sees<EvaluationLayer>());
}

TEST(WeaponReminder, RunsOneChoiceOnce) {
    Player player;
    player.run(Scene::create());
    std::string chosen;
    // Each button gets one turn at lifting first. The first pass must add only "start " and the
    // second only "arm ", so any extra choice would lengthen the string.
    for (const auto& [first, second] :
         {std::pair{"Button_Back", "Button_Go"}, {"Button_Go", "Button_Back"}}) {
        WeaponNotArmLayer* reminder = player.add(WeaponNotArmLayer::create());
        reminder->setForceCallback([&] { chosen += "start "; });
        reminder->setArmCallBack([&] { chosen += "arm "; });
        mash(player, first, second);
        EXPECT_FALSE(player.sees<WeaponNotArmLayer>());
    }
    EXPECT_EQ(chosen, "start arm ");
}

TEST(WingmanOffer, SellsSeraphForItsPrice) {
    Player player(veteran().withGold(149999));
    int unlocks = 0;
    // The callback counts in a local variable by reference, so the variable has to outlive the
    // dialog's use of it.
    player.goTo<ReadyScene>().addChild(RecommandWingmanLayer::create())->setUnlockCallBack([&] {
        ++unlocks;
    });
    EXPECT_EQ(player.read("Label_Price"), "150000");
    player.tap("Button_Go");
    player.waitFor<UIChaozhiLayer>();
    player.tap("Button_back");
    player.waitUntilGone<UIChaozhiLayer>();
    EXPECT_FALSE(player.profile().isUnlockWingman(5));

    // The offer is still open beneath the closed free-gold dialog, and this coin completes the
    // 150000.
    player.profile().addGolds(1);
    player.tap("Button_Go");
    player.waitUntilGone<RecommandWingmanLayer>();
    EXPECT_TRUE(player.profile().isUnlockWingman(5));
    EXPECT_EQ(player.savedProfile().gold, 0);
    EXPECT_EQ(unlocks, 1);
}

}  // namespace
}  // namespace tests
