/*
 * Lets the player raise the current fighter's upgrade tracks for gold. beginShow makes one
 * UpgradeTrack per button, select moves the highlight, and updateShow fills in text and price for
 * the selected track. A purchase goes through UserData and then refreshes track, price and gold; a
 * refusal leads to the free-gold dialog.
 */
#include "scene/UpgradeScene1.h"

#include "data/DataCenter.h"
#include "engine/scene/Director.h"
#include "logic/UserData.h"
#include "platform/UmengHelper.h"
#include "ui/Figures.h"
#include "ui/UICostItem.h"
#include "ui/UITipPopLayer.h"
#include "ui/battle/Guider.h"
#include "ui/dialogs/UIChaozhiLayer.h"

namespace zorvanta {
namespace {

constexpr int kLayoutZ = 10;
constexpr char kHighlight[] = "qianghuaxuanzhong";
constexpr int kHighlightZ = 10;
constexpr Vec2 kPriceOffset{20, -33};
constexpr Vec2 kBaoFengOffset{0, -15};
constexpr int kFreeGoldTag = 333;
/// Pays for the tutorial's upgrade.
constexpr int kTutorialGift = 1000;

UserData& user() {
    return *UserData::getInstance();
}

}  // namespace

bool UpgradeScene1::init() {
    if (!initLayout("UpgradeLayer1", kLayoutZ)) return false;
    onTap("Button_Back", &UpgradeScene1::menuCloseCallback);
    upgradeButton_ = onTap("Button_Upgrade", &UpgradeScene1::menuUpgradeCallback);
    price_ = UICostItem::addTo(*upgradeButton_, 0, kPriceOffset);
    goldCounter_ = find("GoldItem")->addChild(UICostItem::create(user().getOwnGolds()));
    highlight_ = addFigure(*root(), kHighlight, {0, 0}, kHighlightZ);
    // The later refreshes use these three unchecked.
    if (!price_ || !goldCounter_ || !highlight_) return false;
    showFighter();
    beginShow();
    return true;
}

void UpgradeScene1::showFighter() {
    const HeroData* fighter = DataCenter::getInstance()->getHeroDatas().lookUp(user().getCurrHeroKey());
    if (!fighter) return;
    addParkedFighter(*find("Panel_Plane"), fighter->aniName,
                     fighter->id == UserData::kBaoFengHeroId ? kBaoFengOffset : Vec2(0));
}

void UpgradeScene1::beginShow() {
    for (const UpgradeType type : kUpgradeTypes) {
        // The layout ties a button to its track by tag, which must equal the UpgradeType's value.
        // Types without a button are skipped, but Plane needs one, as select looks it up with
        // at().
        Widget* button = root()->findByTag(static_cast<int>(type));
        if (!button) continue;
        button->onTap([this, type] { menuSelectbuttonCallback(type); });
        UpgradeTrack& track = tracks_.try_emplace(type, type, *this, *button).first->second;
        // Only the tutorial gets to see this first mark, which wants gold to spare.
        track.markIfWithin(user().getOwnGolds() - 1);
    }
    select(UpgradeType::Plane);
}

void UpgradeScene1::onEntryFinished() {
    logDebug("node x = %f, y = %f", highlight_->getPosition().x, highlight_->getPosition().y);
    // In the tutorial the marks from beginShow are left standing: with 500 gold they were set for
    // 499, whereas updateButtonsStates would use 500.
    if (user().getGuideMark() == GuideMark::WinUpgrade) {
        Guider::showGuide(this, GuideMark::UpgradePlane);
    } else {
        updateButtonsStates();
    }
    scheduleUpdate();
}

void UpgradeScene1::update(float) {
    // The offer wall may pay after its dialog has closed, when nobody is left to report it.
    if (goldCounter_->getGoldNum() != user().getOwnGolds()) updateGold();
}

void UpgradeScene1::updateGold() {
    goldCounter_->updateGold(user().getOwnGolds());
    updateButtonsStates();
}

void UpgradeScene1::updateButtonsStates() {
    for (auto& [type, track] : tracks_) track.markIfWithin(user().getOwnGolds());
}

void UpgradeScene1::select(UpgradeType type) {
    selected_ = type;
    highlight_->setPosition(tracks_.at(type).position());
    updateShow();
}

void UpgradeScene1::updateShow() {
    const UpgradeTrack& track = tracks_.at(selected_);
    const UpgradeData* record = track.record();
    find<Label>("BitmapLabel_Tip")->setText(record ? record->desc : "");

    // A full track may still have a record: its description stays, while price and gold picture
    // disappear.
    const bool forSale = record && !track.isFull();
    upgradeButton_->setAvailable(forSale);
    find("Image_Gold")->setVisible(forSale);
    price_->setVisible(forSale);
    if (forSale) price_->updateGold(record->costGold);
}

void UpgradeScene1::menuSelectbuttonCallback(UpgradeType type) {
    user().soundPlay(sound::kButton);
    select(type);
}

void UpgradeScene1::menuUpgradeCallback() {
    // The gift must come before the purchase below: a player with 200 gold pays out of 1200. The
    // mark is read before showGuide moves the tutorial on.
    if (user().getGuideMark() == GuideMark::UpgradePlane) {
        user().addGolds(kTutorialGift);
        Guider::showGuide(this, GuideMark::UpgradeDone);
    }
    UmengHelper::upgrade(static_cast<int>(selected_));
    // A refusal is taken as lack of gold. The button is switched off while the tip is up, and
    // nothing is celebrated.
    if (!user().upgradeOneLevel(selected_)) {
        upgradeButton_->setEnabled(false);
        UITipPopLayer::showNoGold({this, [this] { GoldLessTurn(); }});
        return;
    }
    user().soundPlay(sound::kUpgrade);
    afterUpgrade();
}

// The level and the gold have both changed, so the price is read anew and all tracks are marked
// again, not just the selected one.
void UpgradeScene1::afterUpgrade() {
    tracks_.at(selected_).celebrateLevel();
    updateShow();
    updateGold();
}

void UpgradeScene1::GoldLessTurn() {
    updateShow();
    UIChaozhiLayer::open(
        *this, [this] { updateGold(); }, kFreeGoldTag);
}

void UpgradeScene1::menuCloseCallback() {
    user().soundPlay(sound::kBack);
    // Returns to the scene below, so this screen has to be pushed, not put in place of another.
    Director::instance().popScene();
}

}  // namespace zorvanta
