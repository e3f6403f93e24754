#include "ui/dialogs/UIServiceLayer.h"

#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "utils/ResourceNames.h"

namespace zorvanta {

bool UIServiceLayer::init() {
    if (!PhoneDialog::init("ServiceLayer")) return false;
    Widget* moreGames = onTap("Button_More", [] {
        UserData::getInstance()->soundPlay(sound::kBack);
        AndroidInterface::getInstance()->moreGame();
    });
    // This edition does not offer other games.
    moreGames->setVisible(false);
    find("Label_CT_Tip")->setVisible(false);
    return true;
}

}  // namespace zorvanta
