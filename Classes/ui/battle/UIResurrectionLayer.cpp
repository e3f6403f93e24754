/*
 * Turns the two buttons of the revive dialog into one call each on the handler, then closes the
 * dialog. Without a handler the dialog just closes.
 */
#include "ui/battle/UIResurrectionLayer.h"

#include "logic/BattleProtocols.h"
#include "logic/UserData.h"
#include "ui/Figures.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr char kReviveFigure[] = "fuhuodonghua";

}  // namespace

bool UIResurrectionLayer::init() {
    if (!Dialog::init("Resurrection")) return false;
    onTap("Button_Buy", &UIResurrectionLayer::menuReviveCallback);
    onTap("Button_back", &UIResurrectionLayer::menuCloseCallback);
    addCenteredFigure(*find("Image_150"), kReviveFigure);
    return true;
}

void UIResurrectionLayer::menuReviveCallback() {
    UserData::getInstance()->soundPlay(sound::kButton);
    // The handler is a plain pointer that this dialog does not own, so it must outlive the dialog
    // or be reset.
    if (handler_) handler_->heroRelive();
    close();
}

void UIResurrectionLayer::menuCloseCallback() {
    UserData::getInstance()->soundPlay(sound::kBack);
    if (handler_) handler_->heroCancelRelive();
    close();
}

}  // namespace zorvanta
