#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "host/device/Toast.h"
#include "scene/MainMenuScene.h"
#include "tests/player/Player.h"
#include "ui/LayoutLayer.h"

namespace tests {

/// The newest message on screen; empty when there is none.
inline std::string lastToast() {
    const std::vector<std::string> messages = host::Toast::showing();
    return messages.empty() ? "" : messages.back();
}

inline int timesHeard(const char* sound) {
    return engine::Audio::instance().timesPlayed(zorvanta::UserData::soundFile(sound));
}

/// Goes to the main menu as on a later visit, when nothing pops up by itself.
inline zorvanta::MainMenuScene& goToQuietMenu(Player& player) {
    player.profile().setShowPopSign(true);
    player.profile().setShowPopNotice(true);
    return player.goTo<zorvanta::MainMenuScene>();
}

/// Waits until the dialog has popped in.
template <class Dialog>
Dialog& waitForDialog(Player& player) {
    Dialog& dialog = player.waitFor<Dialog>();
    player.expect([&] { return !dialog.hasActions(); }, "the pop-in");
    return dialog;
}

}  // namespace tests
