#include "ui/dialogs/UIReadyPopLayer.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "scene/ReadyScene.h"
#include "ui/UICostItem.h"
#include "ui/UITipPopLayer.h"
#include "ui/battle/Guider.h"
#include "ui/dialogs/LoadoutKind.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

/// Pays for the tutorial's wingman.
constexpr int kTutorialGift = 7000;
constexpr Vec2 kPriceOffset{34, -22};

UserData& user() {
    return *UserData::getInstance();
}

void finishTutorial(ReadyScene& hangar) {
    user().setGuideMark(GuideMark::Finished);
    user().saveData();
    hangar.guideEndCallback();
}

}  // namespace

UIReadyPopLayer::UIReadyPopLayer(PopType type)
    : popType_(type), kind_(type == POP_WEAPON ? kWeaponLoadout : kWingmanLoadout) {}

bool UIReadyPopLayer::init() {
    SpriteFrameCache::instance().addSheet(kIconSheet);
    if (!Dialog::init("ReadyPopLayer")) return false;
    changeTitle();
    list_ = find<ListView>("ListView_Item");
    onTap("Button_Close", &UIReadyPopLayer::menuCloseCallback);
    return true;
}

void UIReadyPopLayer::changeTitle() {
    find(kind_.title)->setVisible(true);
    find(kind_.emblem)->setVisible(true);
}

void UIReadyPopLayer::onOpen() {
    for (const LoadoutItem& item : kind_.items()) addItemRow(item);
    updateItemStates();

    if (user().getGuideMark() == GuideMark::ReadyWingman) {
        user().addGolds(kTutorialGift);
        // The hole is over the first row. A drag through it must not bring a dearer item under the hand.
        list_->onScroll([this] { list_->jumpToPercent(0); });
        Guider::showGuide(getParent(), GuideMark::WingmanUnlock);
    }
}

void UIReadyPopLayer::addItemRow(const LoadoutItem& item) {
    Widget* row = list_->addRow(loadGameLayout("ReadyPopItem"));
    if (!row) return;
    row->setTag(item.id);
    row->find("Image_Icon")->addChild(Sprite::createWithFrameName(item.iconName));
    row->find<Label>("Label_Name")->setText(item.name);
    row->find<Label>("Label_Effect_Num")->setText(item.desc);
    row->find<Label>("Label_Attack_Num")->setNumber(item.attack);

    row->find("Button_Arm")->onTap([this, id = item.id] { menuArmCallback(id); });
    Widget* unlock = row->find("Button_Unlock");
    unlock->onTap([this, id = item.id] { menuUnlockCallback(id); });
    UICostItem::addTo(*unlock, item.unlockGold, kPriceOffset);
}

void UIReadyPopLayer::updateItemStates() {
    for (Widget* row : list_->getRows()) updateItemState(*row);
}

void UIReadyPopLayer::updateItemState(Widget& row) const {
    const bool owned = (user().*kind_.isOwned)(row.getTag());
    const bool armed = owned && row.getTag() == (user().*kind_.armedId)();
    row.find("Button_Unlock")->setVisible(!owned);
    row.find("Image_num")->setVisible(!owned);
    row.find("Button_Arm")->setVisible(owned && !armed);
    row.find("Label_Armed")->setVisible(armed);
    row.find("Image_Armed")->setVisible(armed);
}

void UIReadyPopLayer::menuArmCallback(int id) {
    if (!handler_) return;
    user().soundPlay(sound::kEquip);
    (handler_->*kind_.reportArm)(id);
    updateItemStates();
    UITipPopLayer::showInfo("Equiped successly");
}

void UIReadyPopLayer::menuUnlockCallback(int id) {
    if (!handler_) return;
    kind_.recordUnlock(id, UnlockStage::Attempt);
    if ((user().*kind_.buy)(id)) {
        completeUnlock(id);
    } else {
        refuseForLackOfGold();
    }
    if (user().getGuideMark() == GuideMark::WingmanUnlock) {
        Guider::showGuide(getParent(), GuideMark::WingmanClose);
    }
}

void UIReadyPopLayer::completeUnlock(int id) {
    user().soundPlay(sound::kUnlock);
    kind_.recordUnlock(id, UnlockStage::Success);
    (handler_->*kind_.reportUnlock)(id);
    // The tutorial has no step for arming.
    if (popType_ == POP_WINGMAN && user().getGuideMark() == GuideMark::WingmanUnlock)
        handler_->armWingman(id);
    if (const std::string* name = kind_.boughtName(id)) announceUnlock(*name);
    updateItemStates();
}

void UIReadyPopLayer::menuCloseCallback() {
    dismiss();
    ReadyScene* screen = hangar();
    if (screen && user().getGuideMark() == GuideMark::WingmanClose) {
        Guider::showGuide(screen, GuideMark::WeaponTip,
                          whileAlive(screen, [screen] { finishTutorial(*screen); }));
    }
}

}  // namespace zorvanta
