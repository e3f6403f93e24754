/*
 * Checks the lucky draw at three levels: the dialog as a player uses it, the prize table behind
 * it, and the wheel on its own. The dialog tests open it from ReadyScene, tap Button_One to pay
 * for a spin and wait until isSpinning is false before they look at the prize. They compare the
 * saved profile, the toast, the selector and the gold display, which all have to tell of the same
 * prize. The table and wheel tests call shuffledPrizes and LuckyWheel directly.
 */
#include <map>

#include "scene/ReadyScene.h"
#include "tests/dialogs/Fixture.h"
#include "ui/UICostItem.h"
#include "ui/dialogs/LuckyLayer.h"
#include "ui/dialogs/UIChaozhiLayer.h"
#include "utils/ResourceNames.h"

namespace tests {
using namespace zorvanta;
using Type = LuckyData::Type;

namespace {

// Goes to ReadyScene anew, so it can be called again in one test after the profile has changed.
LuckyLayer& openDraw(Player& player) {
    player.goTo<ReadyScene>();
    player.tap("Button_Lucky");
    return waitForDialog<LuckyLayer>(player);
}

void waitForPrize(Player& player, const LuckyLayer& draw) {
    player.expect([&] { return !draw.isSpinning(); }, "the prize");
}

// Looks for the slot at exactly the selector's position, so it is of use only when the wheel has
// stopped. If none matches, the text it returns equals no prize's amount and the comparison fails.
std::string amountUnderSelector(Player& player, const LuckyLayer& draw) {
    for (int slot = 1; slot <= LuckyData::kSlots; ++slot) {
        if (draw.find(format("Image_Bg_%d", slot))->getPosition() ==
            draw.find("Image_Select")->getPosition()) {
            return player.read(format("AtlasLabel_Num_%d", slot));
        }
    }
    return "no slot";
}

}  // namespace

TEST(LuckyDraw, ASpinNeedsAThousandGold) {
    // One coin below the price. The refused spin must cost nothing and lead to UIChaozhiLayer;
    // with one more coin the same button spins and leaves 0.
    Player player(veteran().withGold(999));
    const LuckyLayer& draw = openDraw(player);
    player.screenshot("dialogs/lucky");
    player.tap("Button_One");
    EXPECT_FALSE(draw.isSpinning());
    EXPECT_EQ(player.profile().getOwnGolds(), 999);
    player.waitFor<UIChaozhiLayer>();
    player.tap("Button_back");
    player.waitUntilGone<UIChaozhiLayer>();

    player.profile().addGolds(1);
    player.tap("Button_One");
    EXPECT_TRUE(draw.isSpinning());
    EXPECT_EQ(player.profile().getOwnGolds(), 0);
    EXPECT_EQ(player.find<UICostItem>()->getGoldNum(), 0);
}

TEST(LuckyDraw, SavesAndAnnouncesThePrizeThatTheSelectorStopsOn) {
    struct Prize {
        int gold, nukes, shields, energy;
        const char* amount;
    };
    // The key is the whole toast, so one lookup gives all that the spin should have changed. A
    // toast that is not listed makes at() throw and fails the test.
    const std::map<std::string, Prize> prizes = {
        {"GetGold coinsx888", {888, 0, 0, 0, ".888"}},
        {"GetGold coinsx1888", {1888, 0, 0, 0, ".1888"}},
        {"GetGold coinsx5888", {5888, 0, 0, 0, ".5888"}},
        {"GetN-bombx1", {0, 1, 0, 0, ".1"}},
        {"GetShieldx1", {0, 0, 1, 0, ".1"}},
        {"GetVitalityx1", {0, 0, 0, 1, ".1"}},
    };
    // Twenty spins cost at most 20,000, so the gold cannot run out. The energy starts at
    // kFullEnergy, so that an energy prize has to count even on top of that.
    Player player(veteran().withGold(50000).withEnergy(UserData::kFullEnergy));
    const LuckyLayer& draw = openDraw(player);

    for (int spin = 0; spin < 20; ++spin) {
        const SavedProfile before = player.savedProfile();
        player.tap("Button_One");
        waitForPrize(player, draw);
        SCOPED_TRACE(lastToast());
        const Prize& prize = prizes.at(lastToast());
        const SavedProfile after = player.savedProfile();
        // The price and the prize both count: a win of 1888 leaves 888 more than before, a win of
        // 888 leaves 112 less.
        EXPECT_EQ(after.gold, before.gold - 1000 + prize.gold);
        EXPECT_EQ(after.nukes, before.nukes + prize.nukes);
        EXPECT_EQ(after.shields, before.shields + prize.shields);
        EXPECT_EQ(after.energy, before.energy + prize.energy);
        EXPECT_EQ(amountUnderSelector(player, draw), prize.amount);
        EXPECT_EQ(player.find<UICostItem>()->getGoldNum(), after.gold);
    }
}

TEST(LuckyDraw, TheSelectorStandsStillOnThePrizeOnceTheWheelStops) {
    // Pays for exactly one spin.
    Player player(veteran().withGold(1000));
    const LuckyLayer& draw = openDraw(player);
    player.tap("Button_One");
    waitForPrize(player, draw);
    const Widget& selector = *draw.find("Image_Select");
    const Vec2 prize = selector.getPosition();
    // Watches frame by frame, as a selector that blinks or moves on for a moment could be missed
    // by a single look at the end.
    for (int frame = 0; frame < 90; ++frame) {
        player.step();
        ASSERT_TRUE(selector.isVisible()) << "frame " << frame;
        ASSERT_EQ(selector.getPosition(), prize) << "frame " << frame;
    }
}

TEST(LuckyDraw, APaidSpinCannotBeReplacedOrLeft) {
    Player player(veteran().withGold(5000));
    // A weak reference, because a dialog that was wrongly replaced may be destroyed, and a plain
    // one would then dangle instead of failing the check.
    const Weak<LuckyLayer> draw = &openDraw(player);
    player.tap("Button_One");
    // Tries a second spin as well as the buttons of the scene beneath. The gold of 4000 further
    // down proves that only one spin was paid for.
    for (const char* button : {"Button_One", "Button_Lucky", "Button_Back", "Button_Go", "Button_Upgrade"}) {
        player.tap(button);
        ASSERT_TRUE(draw && draw->isOnStage()) << button;
    }
    player.tap("Button_Close");
    EXPECT_EQ(lastToast(), "No harm to close after your lucky draw. ^_^");
    EXPECT_EQ(player.profile().getOwnGolds(), 4000);

    waitForPrize(player, *draw.get());
    EXPECT_EQ(timesHeard(sound::kSlotStop), 1);
    player.tap("Button_Close");
    player.waitUntilGone<LuckyLayer>();
    EXPECT_TRUE(player.sees<ReadyScene>());
}

TEST(LuckyDraw, AFingerThatHeldTheBackButtonAllAlongCannotLeaveASpin) {
    Player player(veteran().withGold(5000));
    player.goTo<ReadyScene>();
    const Vec2 back = player.find("Button_Back")->worldPosition();
    // Finger 1 goes down before the dialog exists, so the dialog cannot have blocked the start of
    // this touch. It is lifted during the paid spin, and that must not count as a tap on the back
    // button.
    player.press(back, 1);
    player.tap("Button_Lucky");
    player.tap("Button_One");
    player.release(back, 1);
    player.wait(1);
    ASSERT_TRUE(player.sees<LuckyLayer>());
    EXPECT_TRUE(player.find<LuckyLayer>()->isSpinning());
}

TEST(LuckyDraw, EveryDrawWinsOneSlotAtTheStatedOdds) {
    Player player;
    // Slots with the same prize add up under one key. A prize that no draw wins leaves no key, and
    // one outside the six expected would add a key and fail the comparison.
    std::map<std::pair<Type, int>, int> wins;
    int idx = 0;
    for (const LuckyData& prize : shuffledPrizes()) {
        EXPECT_EQ(prize.idx, ++idx);
        for (int draw = 0; draw < LuckyData::kDrawValues; ++draw) {
            if (prize.isWonBy(draw)) ++wins[{prize.type, prize.num}];
        }
    }
    // The counts add up to 4 * 22 + 10 + 2 = 100.
    EXPECT_EQ(wins, (decltype(wins){{{Type::Gold, 888}, 22},
                                    {{Type::Gold, 1888}, 10},
                                    {{Type::Gold, 5888}, 2},
                                    {{Type::Nuke, 1}, 22},
                                    {{Type::Shield, 1}, 22},
                                    {{Type::Energy, 1}, 22}}));
}

TEST(LuckyDraw, TheShowpieceIsSomethingThatThePlayerLacks) {
    Player player;
    // Searches all slots, since their order is shuffled, and asks for the prizes anew on each
    // call, so the profile as it is at that moment decides.
    const auto shows = [](const std::string& picture, const std::string& amount) {
        return std::ranges::any_of(shuffledPrizes(), [&](const LuckyData& prize) {
            return prize.picture() == "ui/GameUi1/" + picture && prize.amountText() == amount;
        });
    };
    EXPECT_TRUE(shows("ui603.png", ".1"));
    // Each applyTo gives the running player something more, and the showpiece has to change with
    // it: first after the fighter, then after the weapon.
    veteran().withFighter(3).applyTo(player.profile());
    EXPECT_TRUE(shows("ui600.png", ".1"));
    openDraw(player);
    player.screenshot("dialogs/lucky-weapon");
    veteran().withWeapon(5).applyTo(player.profile());
    EXPECT_TRUE(shows("ui605.png", "100:;"));
    openDraw(player);
    player.screenshot("dialogs/lucky-jackpot");
}

TEST(LuckyWheel, StopsOnItsTargetAfterAFewSecondsAtAnyFrameRate) {
    // One wheel serves all rounds, so each spin starts from where the last one stopped. The
    // repeated 0 asks for the slot it is already on, which must still take a full spin.
    LuckyWheel wheel;
    for (const float dt : {1 / 120.0f, 1 / 60.0f, 1 / 30.0f}) {
        for (const int target : {0, 0, 11, 5, 4, 6}) {
            wheel.spinTo(target);
            // Starts at one frame because the advance that reports the stop does not run the
            // loop's body: a stop on the third advance gives dt + 2 * dt. The limit of 20 seconds
            // ends the loop if the wheel does not stop.
            float seconds = dt;
            while (wheel.advance(dt) != LuckyWheel::Motion::Stopped && seconds < 20) seconds += dt;
            EXPECT_EQ(wheel.currentIndex(), target);
            EXPECT_NEAR(seconds, 6.8, 2) << "a lap or two of slowing down";
        }
    }
}

}  // namespace tests
