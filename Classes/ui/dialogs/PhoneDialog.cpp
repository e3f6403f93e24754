#include "ui/dialogs/PhoneDialog.h"

#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "utils/ResourceNames.h"

namespace zorvanta {

bool PhoneDialog::init(std::string_view layoutName) {
    if (!Dialog::init(layoutName)) return false;
    onTap("Button_Close", &PhoneDialog::menuCloseCallback);
    onTap("Button_CallPhone", &PhoneDialog::dial);
    return true;
}

void PhoneDialog::dial() {
    const std::string& number = find<Label>("Label_PhoneNum")->getText();
    logDebug("phone num = %s", number.c_str());
    UserData::getInstance()->soundPlay(sound::kBack);
    AndroidInterface::getInstance()->callPhone(number);
}

}  // namespace zorvanta
