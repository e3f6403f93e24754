// What the player is told about the profile itself, such as progress that cannot be saved.

#include "engine/scene/Director.h"
#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "utils/Prelude.h"

namespace zorvanta {

void UserData::tellPlayer(std::string message) {
    notices_.push_back(std::move(message));
}

void UserData::showNotices() {
    // The profile is loaded while the logo shows, but a message could come before any scene, or while one
    // gives way to the next. It waits until a scene stands.
    const Director& director = Director::instance();
    if (notices_.empty() || !director.runningScene() || director.isChangingScene()) return;
    for (const std::string& notice : std::exchange(notices_, {})) {
        AndroidInterface::getInstance()->showToast(notice);
    }
}

}  // namespace zorvanta
