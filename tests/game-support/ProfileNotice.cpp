/*
 * Looks through the overlay's children for the profile's message, to read it or to close it by its
 * button. Both go through one search, which passes over a dialog that is already closing.
 */
#include "tests/game-support/ProfileNotice.h"

#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "ui/dialogs/SavedProgressDialog.h"

namespace tests {
namespace {

using namespace zorvanta;

SavedProgressDialog* shownDialog() {
    const Node* overlay = Director::instance().existingOverlay();
    if (!overlay) return nullptr;
    for (Node* node : overlay->getChildren()) {
        auto* dialog = dynamic_cast<SavedProgressDialog*>(node);
        if (dialog && !dialog->isClosing()) return dialog;
    }
    return nullptr;
}

}  // namespace

std::string profileNotice() {
    SavedProgressDialog* dialog = shownDialog();
    return dialog ? dialog->find<Label>("Label_Message")->getText() : "";
}

void closeProfileNotice(Stage& stage) {
    // Holds a reference through the waits, so the dialog stays valid however soon the overlay
    // drops it.
    const Ref<SavedProgressDialog> dialog = shownDialog();
    ASSERT_NE(dialog, nullptr) << "no message is up";
    // It answers once it has popped in.
    stage.wait(1);
    stage.tap(*dialog->find("Button_Ok"));
    stage.wait(1);
    EXPECT_EQ(profileNotice(), "");
}

}  // namespace tests
