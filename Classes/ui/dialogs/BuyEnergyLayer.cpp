/*
 * Sells energy for gold, singly or in packs of ten. Both buttons let UserData make the purchase
 * and pass its result to one common method, which either refreshes the energy shown on the parent
 * screen or reports the lack of gold and leads on to the offer layer. The parent has to be a
 * LevelMapScene; over another one the refresh and the offer are skipped.
 */
#include "ui/dialogs/BuyEnergyLayer.h"

#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "scene/LevelMapScene.h"
#include "ui/UITipPopLayer.h"
#include "ui/dialogs/UIChaozhiLayer.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr int kPackSize = 10;

}  // namespace

bool BuyEnergyLayer::init() {
    if (!Dialog::init("BuyEnergyLayer")) return false;
    find<Button>("Button_BuyOne")->setText(std::to_string(UserData::kEnergyPrice));
    // This sets only the label; the charge itself is made in buyTenEnergy().
    find<Button>("Button_BuyTen")->setText(std::to_string(kPackSize * UserData::kEnergyPrice));
    onTap("Button_BuyOne", &BuyEnergyLayer::menuBuyOneCallback);
    onTap("Button_BuyTen", &BuyEnergyLayer::menuBuyTenCallback);
    onTap("Button_Close", &BuyEnergyLayer::menuCloseCallback);
    return true;
}

void BuyEnergyLayer::menuBuyOneCallback() {
    reportPurchase(UserData::getInstance()->buyOneEnergy(), 1);
}

void BuyEnergyLayer::menuBuyTenCallback() {
    reportPurchase(UserData::getInstance()->buyTenEnergy(), kPackSize);
}

void BuyEnergyLayer::reportPurchase(bool paid, int energy) {
    UserData::getInstance()->soundPlay(sound::kButton);
    if (!paid) {
        UITipPopLayer::showNoGold({this, [this] { GoldLessTurn(); }});
        return;
    }
    updateEnergyNum();
    AndroidInterface::getInstance()->showToast(format("acquire vitality x%d", energy));
}

void BuyEnergyLayer::updateEnergyNum() {
    if (auto* screen = dynamic_cast<LevelMapScene*>(getParent())) screen->updateEnergyNum();
}

void BuyEnergyLayer::GoldLessTurn() {
    auto* screen = dynamic_cast<LevelMapScene*>(getParent());
    // The callback holds the screen and not this dialog, so it does not depend on the dialog still
    // being open.
    if (screen) UIChaozhiLayer::open(*screen, [screen] { screen->updateGold(); });
}

}  // namespace zorvanta
