/*
 * Builds a card for each fighter in the data table and keeps the cards in step with what the
 * player owns and has chosen. The tag on a card is the only link back to its fighter: locks,
 * highlight and taps all go through it. A tap is turned from a row index into that id, moves the
 * highlight, and is then reported to the owner. Locks are read from the profile only when
 * updateLocks runs, so it has to be called again after a purchase.
 */
#include "scene/hangar/FighterList.h"

#include "data/DataCenter.h"
#include "logic/UserData.h"
#include "ui/Figures.h"
#include "ui/LayoutLayer.h"

namespace zorvanta {
namespace {

constexpr char kMarker[] = "xuanzhongfeijidonghua";
constexpr int kMarkerZ = 100;
constexpr char kLockGlow[] = "weijiesuoguangxiao";
constexpr int kLockGlowZ = 1;
constexpr int kLockGlowTag = 999;
constexpr float kUnchosenScale = 0.85f;

/// The two large fighters reach further forward of their origin than back.
Vec2 parkingOffset(int heroId) {
    return {0, heroId == 3 || heroId == 4 ? -15 : 0};
}

}  // namespace

// The cards come first, because highlight looks for the current fighter among them. The list view
// is held by reference and its handler captures this object, so both must exist for as long as
// taps can arrive.
FighterList::FighterList(ListView& view, std::function<void(int)> onChoice)
    : view_(view), onChoice_(std::move(onChoice)) {
    initSelectPlaneLayer();
    marker_ = addFigure(view_.content(), kMarker, {0, 0}, kMarkerZ);
    highlight(UserData::getInstance()->getCurrHeroId());
    view_.onSelect([this](int index) { menuPlaneListviewCallBack(index); });
}

void FighterList::initSelectPlaneLayer() {
    for (const auto& [id, topLevel] : DataCenter::getInstance()->getHeroDataMaxLevels()) addCard(id);
    updateLocks();
}

void FighterList::addCard(int heroId) {
    Widget* card = view_.addRow(loadGameLayout("ReadyScrollItem"));
    if (!card) return;
    // Set before the record is looked up, so that a card without a record can still be locked,
    // chosen and highlighted.
    card->setTag(heroId);
    const HeroData* fighter = DataCenter::getInstance()->lookUpTopHeroData(heroId);
    if (!fighter) return;
    addParkedFighter(*card->find("Panel_Plane"), fighter->aniName, parkingOffset(heroId));
    if (Node* glow = addFigure(*card, kLockGlow, card->getContentSize().center(), kLockGlowZ)) {
        glow->setTag(kLockGlowTag);
    }
}

void FighterList::updateLocks() {
    for (Widget* card : view_.getRows()) {
        logDebug("tag=%d", card->getTag());
        const bool locked = !UserData::getInstance()->isBoughtHero(card->getTag());
        card->find("Image_Lock")->setVisible(locked);
        // The glow is missing when the fighter has no record or the figure could not be made.
        if (Node* glow = card->getChildByTag(kLockGlowTag)) glow->setVisible(locked);
    }
}

// Locked cards are reported too; whether the fighter may be flown is decided when the player
// leaves the hangar.
void FighterList::menuPlaneListviewCallBack(int index) {
    const Widget& card = *view_.getRows()[index];
    logDebug("item x: %f, y:%f", card.getPosition().x, card.getPosition().y);
    highlight(card.getTag());
    onChoice_(card.getTag());
}

// An id without a card leaves every card at the smaller scale and hides the marker.
void FighterList::highlight(int heroId) {
    const Widget* chosen = view_.getRowByTag(heroId);
    for (Widget* card : view_.getRows()) card->setScale(card == chosen ? 1 : kUnchosenScale);
    if (!marker_) return;
    marker_->setVisible(chosen);
    if (chosen) marker_->setPosition(chosen->getPosition());
}

}  // namespace zorvanta
