/*
 * Both buttons leave through leaveBy() and differ only in the callback they hand it.
 */
#include "ui/dialogs/WeaponNotArmLayer.h"

namespace zorvanta {

bool WeaponNotArmLayer::init() {
    if (!Dialog::init("WeaponNotArmLayer")) return false;
    onTap("Button_Back", &WeaponNotArmLayer::menuCloseCallback);
    onTap("Button_Go", &WeaponNotArmLayer::menuGoCallback);
    return true;
}

void WeaponNotArmLayer::leaveBy(const Callback& choice) {
    // With no callback set, the button merely removes the dialog.
    if (choice) choice();
    removeFromParent();
}

}  // namespace zorvanta
