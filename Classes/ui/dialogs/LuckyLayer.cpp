#include "ui/dialogs/LuckyLayer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "logic/UserData.h"
#include "platform/AndroidInterface.h"
#include "scene/ReadyScene.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr float kFlashHalfTurnTime = 2;

/// The kinds of prize that can be won.
struct Goods {
    LuckyData::Type type;
    const char* name;
    void (UserData::*add)(int);
};
constexpr Goods kGoods[] = {
    {LuckyData::Type::Gold, "Gold coins", &UserData::addGolds},
    {LuckyData::Type::Nuke, "N-bomb", &UserData::addNukes},
    {LuckyData::Type::Shield, "Shield", &UserData::addGuards},
    {LuckyData::Type::Energy, "Vitality", &UserData::addEnergy},
};

std::string slotName(int idx) {
    return format("Image_Bg_%d", idx);
}

}  // namespace

bool LuckyLayer::init() {
    if (!Dialog::init("LuckyLayer")) return false;
    find("Image_flash")->runAction(act::forever(act::rotateBy(kFlashHalfTurnTime, 180)));
    find<Label>("Label_Price")->setNumber(kSpinPrice);
    genData();
    getTargetPositions();
    onTap("Button_One", &LuckyLayer::menuOneCallback);
    onTap("Button_Close", &LuckyLayer::menuCloseCallback);
    return true;
}

void LuckyLayer::genData() {
    luckyDatas_ = shuffledPrizes();
    for (const LuckyData& prize : luckyDatas_) {
        find<ImageView>(slotName(prize.idx))->setPicture(prize.picture());
        find<Label>(format("AtlasLabel_Num_%d", prize.idx))->setText(prize.amountText());
    }
}

void LuckyLayer::getTargetPositions() {
    for (const LuckyData& prize : luckyDatas_) {
        targetPositions_.push_back(find(slotName(prize.idx))->getPosition());
    }
    selectImage_ = find("Image_Select");
}

void LuckyLayer::menuOneCallback() {
    UserData& profile = *UserData::getInstance();
    profile.soundPlay(sound::kButton);
    if (isSpinning()) return;
    if (profile.getOwnGolds() < kSpinPrice) {
        refuseForLackOfGold();
        return;
    }

    // The stake is saved together with the prize.
    profile.addGolds(-kSpinPrice);
    updateGold();
    const int targetIndex = calculateTargetIndex();
    logDebug("targetindex = %d", targetIndex);
    wheel_.spinTo(targetIndex);
}

int LuckyLayer::calculateTargetIndex() const {
    const int draw = nextRandom() % LuckyData::kDrawValues;
    const auto wins = [draw](const LuckyData& prize) { return prize.isWonBy(draw); };
    return std::ranges::find_if(luckyDatas_, wins)->idx - 1;
}

void LuckyLayer::update(float dt) {
    const LuckyWheel::Motion motion = wheel_.advance(dt);
    if (motion == LuckyWheel::Motion::None) return;

    selectImage_->setPosition(targetPositions_[wheel_.currentIndex()]);
    const bool stopped = motion == LuckyWheel::Motion::Stopped;
    if (stopped) showWinTip();
    UserData::getInstance()->soundPlay(stopped ? sound::kSlotStop : sound::kSlotRunning);
}

void LuckyLayer::showWinTip() {
    const LuckyData& prize = luckyDatas_[wheel_.currentIndex()];
    const Goods& goods = *std::ranges::find(kGoods, prize.type, &Goods::type);
    UserData& profile = *UserData::getInstance();
    (profile.*goods.add)(prize.num);
    updateGold();
    profile.saveData();
    AndroidInterface::getInstance()->showToast(format("%s%sx%d", "Get", goods.name, prize.num));
}

void LuckyLayer::menuCloseCallback() {
    UserData::getInstance()->soundPlay(sound::kBack);
    if (isSpinning()) {
        AndroidInterface::getInstance()->showToast("No harm to close after your lucky draw. ^_^");
    } else {
        close();
    }
}

void LuckyLayer::updateGold() {
    if (ReadyScene* screen = hangar()) screen->updateGold();
}

}  // namespace zorvanta
