/*
 * Shows the fighter with its price and sells it through the profile. The return value of
 * buyBaoFengPack() decides what follows: success announces the unlock and closes the dialog,
 * failure goes to refuseForLackOfGold(). The steps are recorded as events along the way.
 */
#include "ui/dialogs/UIZhanjiUnlockLayer.h"

#include "engine/armature/Armature.h"
#include "logic/UserData.h"
#include "platform/UmengHelper.h"
#include "ui/UICostItem.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr char kFighterName[] = "Vedadudiru";
constexpr char kFighterArmature[] = "zhuzhanji3";
constexpr int kFighterZ = 5;
constexpr Vec2 kPriceOffset{0, -34};

}  // namespace

bool UIZhanjiUnlockLayer::init() {
    if (!Dialog::init("BaofengLayer")) return false;
    onTap("Button_Close", &UIZhanjiUnlockLayer::menuBackCallback);
    Widget* buy = onTap("Button_go", &UIZhanjiUnlockLayer::menuGoCallback);
    UICostItem::addTo(*buy, UserData::kBaoFengPackPrice, kPriceOffset);

    Widget* stand = find("Image_Plane");
    // Without an armature the stand stays empty, yet init() still succeeds and the fighter can be
    // bought.
    if (const Ref<Armature> fighter = ArmatureHelper::createArmature(folder::kFlights, kFighterArmature)) {
        fighter->play(movement::kRage, Loop::Forever);
        fighter->setPosition(stand->getContentSize().center());
        stand->addChild(fighter, kFighterZ);
    }
    return true;
}

void UIZhanjiUnlockLayer::menuBackCallback() {
    UmengHelper::eventRecord("buy_BaoFeng_back");
    dismiss();
}

void UIZhanjiUnlockLayer::menuGoCallback() {
    UserData& user = *UserData::getInstance();
    user.soundPlay(sound::kButton);
    // Recorded before the outcome is known: "sure" counts attempts, and "true" below counts those
    // that succeeded.
    UmengHelper::eventRecord("buy_BaoFeng_sure");
    if (user.buyBaoFengPack()) {
        UmengHelper::eventRecord("buy_BaoFeng_true");
        announceUnlock(kFighterName);
        close();
    } else {
        refuseForLackOfGold();
    }
    if (callback_) callback_();
}

}  // namespace zorvanta
