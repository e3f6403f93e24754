// What the player is told about the profile itself, such as progress that cannot be saved.

#include "engine/scene/Director.h"
#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "ui/dialogs/SavedProgressDialog.h"
#include "utils/Prelude.h"

namespace zorvanta {

void UserData::tellPlayer(std::string message) {
    notices_.push_back(std::move(message));
}

void UserData::showNotices() {
    // The player learns nowhere else that their progress is lost or not kept, so each message stays until
    // it is closed, one at a time, over every screen: the overlay outlasts scene changes. The profile is
    // loaded while the logo shows, but a message could come before any scene, or while one gives way to the
    // next. It waits until a scene stands.
    Director& director = Director::instance();
    if (notices_.empty() || noticeShown_ || !director.runningScene() || director.isChangingScene()) return;
    const auto closed = [this] { notices_.erase(notices_.begin()); };
    if (const auto dialog = SavedProgressDialog::create(notices_.front(), closed)) {
        noticeShown_ = director.overlay().addChild(dialog);
    } else {
        // Without its layout, the device's own message says it at least for a moment.
        AndroidInterface::getInstance()->showToast(notices_.front());
        closed();
    }
}

}  // namespace zorvanta
