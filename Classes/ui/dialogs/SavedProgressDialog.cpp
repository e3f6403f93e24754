#include "ui/dialogs/SavedProgressDialog.h"

#include "logic/UserData.h"
#include "utils/ResourceNames.h"

namespace zorvanta {

bool SavedProgressDialog::init() {
    if (!Dialog::init("SavedProgressLayer")) return false;
    find<Label>("Label_Message")->setText(message_);
    onTap("Button_Ok", &SavedProgressDialog::menuOkCallback);
    return true;
}

void SavedProgressDialog::menuOkCallback() {
    UserData::getInstance()->soundPlay(sound::kButton);
    close();
    if (seen_) std::exchange(seen_, nullptr)();
}

}  // namespace zorvanta
