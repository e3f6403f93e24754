/*
 * Takes the sign-in dialog through days in a row, repeated claims, a missed day and a missing
 * date. A test opens it with openSignIn, which also tells which day is lit, claims with
 * claimAndClose, and moves the clock on with passTime. Rewards are measured as differences or
 * totals in the saved profile, so a reward that is only shown does not count.
 */
#include "tests/dialogs/Fixture.h"
#include "ui/dialogs/UISignLayer.h"

namespace tests {
using namespace zorvanta;

namespace {

constexpr std::time_t kDay = 24 * 60 * 60;

/// Opens the sign-in from the main menu, and returns the one day that is lit.
int openSignIn(Player& player) {
    // The menu and the dialog both have a Button_Sign: here it opens the dialog, in claimAndClose
    // it claims the reward.
    player.tap("Button_Sign");
    waitForDialog<UISignLayer>(player);
    // Gathers the lit days as digits, so a wrong number of them fails any comparison with one day:
    // day 3 alone gives 3, days 2 and 3 together give 23, none gives 0.
    int lit = 0;
    for (int day = 1; day <= 7; ++day) {
        if (player.sees(format("Image_Day%db", day))) lit = 10 * lit + day;
    }
    return lit;
}

void claimAndClose(Player& player) {
    player.tap("Button_Sign");
    player.tap("Button_Close");
    player.waitUntilGone<UISignLayer>();
}

}  // namespace

TEST(SignIn, EightDaysInARowPayTheWeekAndBeginTheNext) {
    // The eighth entry repeats day 1, because the week starts over after day 7.
    const struct {
        int day, gold, shields, nukes;
        const char* card;
    } days[] = {{1, 500, 0, 0, "500 Gold"},   {2, 0, 2, 0, "2 Shields"},    {3, 1000, 0, 0, "1000 Gold"},
                {4, 0, 0, 3, "3 N-bombs"},    {5, 1200, 0, 0, "1200 Gold"}, {6, 0, 5, 0, "5 Shields"},
                {7, 2000, 0, 0, "2000 Gold"}, {1, 500, 0, 0, "500 Gold"}};
    Player player(veteran(), {.height = 720, .online = true});
    goToQuietMenu(player);

    for (const auto& [day, gold, shields, nukes, card] : days) {
        SCOPED_TRACE(day);
        const SavedProfile before = player.savedProfile();
        EXPECT_EQ(openSignIn(player), day);
        EXPECT_EQ(player.read(format("Label_Day%d_Reward", day)), card);
        // With a reward waiting, the dialog offers no way out but to claim it.
        EXPECT_FALSE(player.sees("Button_Close"));
        if (day == 4 || day == 7) player.screenshot(format("dialogs/sign-in-%d", day));
        claimAndClose(player);

        const SavedProfile after = player.savedProfile();
        EXPECT_EQ(after.gold - before.gold, gold);
        EXPECT_EQ(after.shields - before.shields, shields);
        EXPECT_EQ(after.nukes - before.nukes, nukes);
        player.wait(5);
        player.passTime(kDay);
    }
}

TEST(SignIn, OnlyTodaysCardIsMarkedBeforeAndAfterTheClaim) {
    Player player(veteran(), {.online = true});
    goToQuietMenu(player);
    for (int day = 1; day <= 3; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(openSignIn(player), day);
        // The second pass claims first and then looks again, so the same two marks are expected on
        // both sides of the claim.
        for (const bool claimed : {false, true}) {
            if (claimed) player.tap("Button_Sign");
            std::vector<std::string> marks;
            for (const Widget* widget : player.findAll()) {
                if (widget->getName().starts_with("Image_Day")) marks.push_back(widget->getName());
            }
            EXPECT_EQ(marks, (std::vector<std::string>{format("Image_Day%db", day),
                                                       format("Image_Day%db_Gift", day)}))
                << (claimed ? "claimed" : "not claimed");
        }
        player.tap("Button_Close");
        player.waitUntilGone<UISignLayer>();
        player.wait(5);
        player.passTime(kDay);
    }
}

TEST(SignIn, ADayPaysOnceAndAMissedDayStartsOver) {
    Player player(veteran().withGold(0), {.online = true});
    goToQuietMenu(player);
    openSignIn(player);
    // Claims once here and once more inside claimAndClose; the second tap must pay nothing.
    player.tap("Button_Sign");
    claimAndClose(player);

    EXPECT_EQ(openSignIn(player), 1);
    EXPECT_FALSE(player.find("Button_Sign")->isEnabled());
    player.screenshot("dialogs/sign-in-taken");
    claimAndClose(player);
    // Three taps on the first day, one of them after the dialog was opened again, have paid 500
    // once.
    EXPECT_EQ(player.savedProfile().gold, 500);

    player.passTime(kDay);
    EXPECT_EQ(openSignIn(player), 2);
    claimAndClose(player);
    // Two days on means that one was missed, so day 1 comes again instead of day 3. Day 2 paid
    // shields and no gold, so the second 500 brings the total to 1000.
    player.passTime(2 * kDay);
    EXPECT_EQ(openSignIn(player), 1);
    claimAndClose(player);
    EXPECT_EQ(player.savedProfile().gold, 1000);
}

TEST(SignIn, WithoutADateItOnlyClosesAndTellsItsOpenerOnce) {
    Player player;
    int closes = 0;
    UISignLayer* dialog = goToQuietMenu(player).addChild(UISignLayer::create([&] { ++closes; }), 100);
    // Even when told the day, the dialog must not let the player claim without a date from the
    // server.
    dialog->updateDay(1);
    EXPECT_FALSE(player.find("Button_Sign")->isEnabled());

    const Vec2 closeButton = waitForDialog<UISignLayer>(player).find("Button_Close")->worldPosition();
    // The second tap comes while the dialog is still closing, and must not call the opener back
    // again.
    player.tap(closeButton);
    player.tap(*dialog->find("Button_Close"));
    player.waitUntilGone<UISignLayer>();
    EXPECT_EQ(closes, 1);
}

}  // namespace tests
