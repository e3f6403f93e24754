/*
 * Exercises the services that the desktop offers in place of a phone's: toasts, the name dialog,
 * offer wall gold, version, quitting and the device id. The fixture puts a screen that counts
 * input under them, so a test can tell whether a key or touch slipped past a dialog. Callbacks are
 * tied to that screen where a test needs them to lapse with it, while the results are checked in
 * the profile and on the server.
 */
#include "host/device/Device.h"

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "host/device/NameDialog.h"
#include "host/device/Toast.h"
#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "tests/network/TestServer.h"
#include "tests/support/Paths.h"
#include "tests/support/Stage.h"

using namespace engine;
using namespace zorvanta;
using namespace testing;
using host::NameDialog;
using host::Toast;

namespace {

/// The desktop's services over a screen that counts the input that reaches it.
class Device : public Test {
protected:
    Device() {
        // Press and release both count, so one full key stroke adds 2 to the counter.
        screen->listenToKeys(
            {.pressed = [this](engine::Key) { ++inputs; }, .released = [this](engine::Key) { ++inputs; }});
        // The increment comes first, so the comparison is true and the touch is claimed as well as
        // counted.
        screen->listenToTouches({.began = [this](const Touch&) { return ++inputs > 0; }});
    }

    void askForName() {
        // The wrapper ties the callback to the screen: once the screen is gone, the name is no
        // longer noted here.
        game.changeName(whileAlive(screen, [this](const std::string& name) { names.push_back(name); }));
    }

    void leaveScreen() { stage.run(Scene::create()); }

    // Members are initialised in this order, and the screen below is created through the stage,
    // which must therefore come first.
    tests::Stage stage;
    tests::TestServer server;
    Node* screen = stage.add(ColorLayer::create({40, 70, 110}));
    AndroidInterface& game = *AndroidInterface::getInstance();
    UserData& profile = *UserData::getInstance();
    int inputs = 0;
    std::vector<std::string> names;
};

TEST_F(Device, ToastsAreDrawnAndGoByThemselvesEvenInAPausedGame) {
    const Color before = stage.colorAt({240, 162});
    // Five messages are shown in all, and the last three remain, in the order they came.
    for (const char* message : {"One", "Two", "Three", "Two"}) game.showToast(message);
    game.showToast("A message that is far too long for one line, and so has to be wrapped");
    EXPECT_THAT(Toast::showing(), ElementsAre("Three", "Two", StartsWith("A message")));

    // Toasts have to run out on their own time, not on that of the paused actions.
    Scheduler::instance().pauseAllActions();
    stage.wait(1);
    stage.screenshot("device-toasts");
    EXPECT_NE(stage.colorAt({240, 162}), before);
    stage.wait(3);
    EXPECT_THAT(Toast::showing(), IsEmpty());
}

TEST_F(Device, WhatADesktopLacksSaysSoAndPaysNothing) {
    // The offer wall's callback reports a failure if it runs, as no gold may be credited here.
    const std::function<void()> services[] = {[&] { game.callPhone("555-0100"); }, [&] { game.moreGame(); },
                                              [&] { game.giveMeEvaluation(); },
                                              [&] { game.showTapjoyOffers([] { ADD_FAILURE(); }); }};
    for (const auto& use : services) {
        use();
        game.getCurrTapjoyMoney();
        EXPECT_THAT(Toast::showing(), ElementsAre(EndsWith("not available on this device.")));
        // Lets the toast expire, so that the next service is judged by its own message alone.
        stage.wait(4);
    }
    EXPECT_EQ(profile.getOwnGolds(), 0);
}

TEST_F(Device, ATypedNameReachesProfileServerAndScreenButItsKeysDoNotReachTheGame) {
    askForName();
    stage.type("  ");
    stage.pressKey(engine::Key::Return);
    ASSERT_NE(NameDialog::current(), nullptr) << "a blank name is not taken";
    // A touch beside the dialog must not reach the screen either; the input count below would show
    // it.
    stage.tap({10, 10});
    // The tab is not taken into the name, and one Backspace removes the whole two-byte letter at
    // the end.
    stage.type("Zoë\té");
    stage.pressKey(engine::Key::Backspace);
    // "Zoë Maverick" has twelve characters, of which the first ten are kept.
    stage.type(" Maverick");
    stage.screenshot("device-name-dialog");
    stage.pressKey(engine::Key::Return);

    EXPECT_THAT(names, ElementsAre("Zoë Maveri"));
    EXPECT_EQ(profile.getUsername(), "Zoë Maveri");
    EXPECT_EQ(server.boards().entryOf(kEndlessBoard, game.getImei()).name, "Zoë Maveri");
    EXPECT_EQ(inputs, 0);
    // With the dialog gone, the same screen hears keys again: one press and one release.
    stage.pressKey(engine::Key::Back);
    EXPECT_EQ(inputs, 2);
}

TEST_F(Device, EscapeAndCancelKeepTheOldNameAndOkTakesTheEditedOne) {
    profile.setUsername("Ace");
    const std::function<void()> answers[] = {
        [&] { stage.pressKey(engine::Key::Back); },
        [&] { stage.tap(*NameDialog::current()->findDescendant("Cancel")); },
        [&] { stage.tap(*NameDialog::current()->findDescendant("OK")); }};
    for (const auto& answer : answers) {
        askForName();
        // Asking twice must not stack two dialogs, since a single answer has to leave none open.
        askForName();
        // The field starts with the current name, so OK gives "Ace2"; had the two dismissed edits
        // been kept, the name would have more digits.
        stage.type("2");
        answer();
        EXPECT_EQ(NameDialog::current(), nullptr);
    }
    EXPECT_THAT(names, ElementsAre("Ace2"));
    EXPECT_EQ(inputs, 0);
}

TEST_F(Device, NameAndGoldStillArriveOnceTheirScreenIsGone) {
    askForName();
    game.showTapjoyOffers(whileAlive(screen, [] { ADD_FAILURE(); }));
    // Both requests are still open here. Their callbacks lapse with the screen, but the name and
    // gold must still reach the profile.
    leaveScreen();
    stage.type("Ace");
    stage.pressKey(engine::Key::Return);
    game.addMoneyWithTayjoy(50);

    EXPECT_THAT(names, IsEmpty());
    EXPECT_EQ(profile.getUsername(), "Ace");
    EXPECT_EQ(profile.getOwnGolds(), 50);
}

TEST_F(Device, OfferWallGoldIsSavedAndItsCallbackRunsOnce) {
    profile.setGuideMark(GuideMark::Finished);
    int credits = 0;
    game.showTapjoyOffers([&] { ++credits; });
    // Amounts of zero or less must not use up the waiting callback.
    for (const int amount : {0, -5}) game.addMoneyWithTayjoy(amount);
    EXPECT_EQ(credits, 0);
    // The first payment uses the callback up; the second adds its gold without one, 50 + 20 = 70.
    for (const int amount : {50, 20}) game.addMoneyWithTayjoy(amount);
    EXPECT_EQ(credits, 1);

    // Clearing the gold in memory means that the 70 read afterwards can only come from the saved
    // data.
    profile.setOwnGolds(0);
    profile.loadData();
    EXPECT_EQ(profile.getOwnGolds(), 70);
}

TEST_F(Device, ReportsTheVersionAndQuits) {
    host::reportVersion();
    EXPECT_THAT(game.getVersionName(), MatchesRegex("v[0-9]+\\.[0-9]+\\.[0-9]+"));
    game.exitGame();
    EXPECT_TRUE(Director::instance().hasEnded());
}

TEST(DeviceId, IsKeptInItsFolderAndReplacedWhenDamaged) {
    const tests::ScratchDirectory one;
    const tests::ScratchDirectory other;
    // Three letters are no valid id of 32 hexadecimal digits, so this folder has to get a new one.
    other.write("device-id", "cut");
    const std::string id = host::deviceId(one.path());
    EXPECT_EQ(host::deviceId(one.path()), id);
    EXPECT_THAT(host::deviceId(other.path()), AllOf(Ne(id), MatchesRegex("[0-9a-f]{32}")));
}

}  // namespace
