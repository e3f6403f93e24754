/*
 * Opens the settings from the main menu and checks that the switches are saved, that the music
 * follows its switch, and what Backspace does. openSettings starts each test and can be called
 * again once the dialog has gone. The switches are compared with the profile after it has been
 * loaded again, so a change held only in memory does not pass.
 */
#include "engine/scene/Director.h"
#include "tests/dialogs/Fixture.h"
#include "ui/dialogs/UISettingLayer.h"

namespace tests {
using namespace zorvanta;

namespace {

void openSettings(Player& player) {
    goToQuietMenu(player);
    player.tap("Button_Setting");
    waitForDialog<UISettingLayer>(player);
}

}  // namespace

TEST(Settings, EverySwitchIsSavedAtOnceFromItsBoxOrItsButton) {
    const struct {
        const char* box;
        const char* button;
        // A pointer to the getter lets one loop test all four switches.
        bool (UserData::*isOn)() const;
    } switches[] = {
        {"CheckBox_Music", "Button_music", &UserData::getMusicOn},
        {"CheckBox_Sound", "Button_sound", &UserData::getSoundOn},
        {"CheckBox_Vibration", "Button_vibration", &UserData::getVibrationOn},
        {"CheckBox_Notification", "Button_notification", &UserData::getNotificationState},
    };
    Player player;
    openSettings(player);
    player.screenshot("dialogs/settings");

    for (const auto& [box, button, isOn] : switches) {
        // The box turns the switch over and the button turns it back, so each one is tried in both
        // directions and ends as it began.
        for (const char* control : {box, button}) {
            SCOPED_TRACE(control);
            const bool wasOn = (player.profile().*isOn)();
            EXPECT_EQ(player.find<CheckBox>(box)->isSelected(), wasOn);
            player.tap(control);
            player.profile().loadData();  // Forgets whatever was not saved.
            EXPECT_EQ((player.profile().*isOn)(), !wasOn);
            EXPECT_EQ(player.find<CheckBox>(box)->isSelected(), !wasOn);
        }
    }
}

TEST(Settings, TheMusicStopsAndComesBack) {
    Player player;
    openSettings(player);
    // A reference to the live state, so the checks after each tap see the change without asking
    // again.
    const Audio::MusicState& music = Audio::instance().music();
    player.tap("Button_music");
    EXPECT_EQ(music.path, "");
    player.tap("Button_music");
    EXPECT_EQ(music.path, "music/music_bg.mp3");
    EXPECT_FALSE(music.paused);
}

TEST(Settings, BackspaceEndsTheAppOnlyWhileTheyAreOpen) {
    Player player;
    openSettings(player);
    player.tap("Button_Close");
    player.waitUntilGone<UISettingLayer>();
    // The harmless case comes first, because once the app has ended there is nothing left to
    // compare with.
    player.pressKey(Key::Backspace);
    EXPECT_FALSE(Director::instance().hasEnded());

    openSettings(player);
    player.pressKey(Key::Backspace);
    EXPECT_TRUE(Director::instance().hasEnded());
}

}  // namespace tests
