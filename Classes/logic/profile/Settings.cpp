// The settings, and the sound, music and vibration that obey them.

#include "engine/audio/Audio.h"
#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "utils/Prelude.h"

namespace zorvanta {
namespace {

// Plays sound, music and vibration as far as the settings allow. musicPlay() remembers its track
// even while music is off, so that setMusicOn() can start it later. The music and sound setters
// save at once; the other two do not.
constexpr int kVibrationMilliseconds = 100;

void loopMusic(const std::string& name) {
    Audio::instance().playMusic(UserData::soundFile(name), true);
}

/// Guns and pick-ups sound many times a second, so each path is put together only once.
const std::string& effectFile(std::string_view name) {
    static std::map<std::string, std::string, std::less<>> files;
    // The transparent comparison finds a string_view without building a string. Map nodes never
    // move, so the returned reference stays valid as the map grows.
    auto file = files.find(name);
    if (file == files.end()) file = files.emplace(name, UserData::soundFile(std::string(name))).first;
    return file->second;
}

}  // namespace

std::string UserData::soundFile(const std::string& name) {
    return "music/" + name + ".mp3";
}

void UserData::soundPlay(std::string_view name) const {
    if (soundOn_) Audio::instance().playEffect(effectFile(name));
}

void UserData::musicPlay(const std::string& name) {
    // Asking for the current track again must not restart it.
    if (name == musicName_) return;
    musicName_ = name;
    if (musicOn_) loopMusic(name);
}

void UserData::vibrationPlay() const {
    if (vibrationOn_) AndroidInterface::getInstance()->vibrator(kVibrationMilliseconds);
}

void UserData::setMusicOn(bool on) {
    musicOn_ = on;
    if (!on) {
        Audio::instance().stopMusic();
    } else if (!musicName_.empty()) {
        loopMusic(musicName_);
    }
    saveData();
}

void UserData::setSoundOn(bool on) {
    soundOn_ = on;
    saveData();
}

void UserData::setvibrationOn(bool on) {
    vibrationOn_ = on;
    // Runs after the field is set, so switching on gives a sample and switching off stays still.
    vibrationPlay();
}

void UserData::setNotification(bool on) {
    notificationState_ = on;
    AndroidInterface::getInstance()->setNotificationState(on);
}

}  // namespace zorvanta
