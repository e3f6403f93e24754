/*
 * Gives the hangar's shop dialogs their common messages and the way from a lack of gold to the
 * offer layer, whose callback refreshes the gold shown on the hangar screen.
 */
#include "ui/dialogs/HangarDialog.h"

#include "scene/ReadyScene.h"
#include "ui/UITipPopLayer.h"
#include "ui/dialogs/UIChaozhiLayer.h"

namespace zorvanta {

ReadyScene* HangarDialog::hangar() const {
    return dynamic_cast<ReadyScene*>(getParent());
}

void HangarDialog::announceUnlock(const std::string& name) {
    UITipPopLayer::showInfo(format("Unlocked %s", name.c_str()));
}

void HangarDialog::refuseForLackOfGold() {
    UITipPopLayer::showNoGold({this, [this] { GoldLessTurn(); }});
}

void HangarDialog::GoldLessTurn() {
    if (ReadyScene* screen = hangar()) UIChaozhiLayer::open(*screen, [screen] { screen->updateGold(); });
}

}  // namespace zorvanta
