#include "ui/dialogs/UISettingLayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "logic/UserData.h"

namespace zorvanta {
namespace {

void musicSetting(bool on) {
    UserData::getInstance()->setMusicOn(on);
    on ? Audio::instance().resumeMusic() : Audio::instance().pauseMusic();
}

void soundSetting(bool on) {
    UserData::getInstance()->setSoundOn(on);
    on ? Audio::instance().resumeAllEffects() : Audio::instance().pauseAllEffects();
}

void vibrationSetting(bool on) {
    UserData::getInstance()->setvibrationOn(on);
    UserData::getInstance()->saveData();
}

void notificationSetting(bool on) {
    UserData::getInstance()->setNotification(on);
    UserData::getInstance()->saveData();
}

/// A tap on either the check box or the button works the switch.
struct Switch {
    const char* checkBox;
    const char* button;
    bool (UserData::*isOn)() const;
    void (*set)(bool on);
};
constexpr Switch kSwitches[] = {
    {"CheckBox_Music", "Button_music", &UserData::getMusicOn, musicSetting},
    {"CheckBox_Sound", "Button_sound", &UserData::getSoundOn, soundSetting},
    {"CheckBox_Vibration", "Button_vibration", &UserData::getVibrationOn, vibrationSetting},
    {"CheckBox_Notification", "Button_notification", &UserData::getNotificationState, notificationSetting},
};

void onKeyPressed(Key key) {
    if (key == Key::Backspace) Director::instance().end();
}

}  // namespace

bool UISettingLayer::init() {
    if (!Dialog::init("SettingLayer")) return false;
    onTap("Button_Close", &UISettingLayer::menuCloseCallback);
    for (const Switch& setting : kSwitches) {
        const auto flip = [box = find<CheckBox>(setting.checkBox), set = setting.set] {
            box->setSelected(!box->isSelected());
            set(box->isSelected());
        };
        onTap(setting.checkBox, flip);
        onTap(setting.button, flip);
    }
    showSettings();
    listenToKeys({.pressed = onKeyPressed});
    return true;
}

void UISettingLayer::showSettings() {
    for (const Switch& setting : kSwitches) {
        find<CheckBox>(setting.checkBox)->setSelected((UserData::getInstance()->*setting.isOn)());
    }
}

}  // namespace zorvanta
