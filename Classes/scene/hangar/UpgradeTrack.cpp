/*
 * Binds one kind of upgrade to its widgets on the screen. No level is kept here: each method reads
 * the player's level from the profile, so a purchase must be stored before celebrateLevel is
 * called. The mark depends on gold as well, so the owner has to call markIfWithin after
 * construction and whenever gold or level changes.
 */
#include "scene/hangar/UpgradeTrack.h"

#include "data/DataCenter.h"
#include "engine/render/RadialProgress.h"
#include "logic/UserData.h"
#include "ui/Figures.h"
#include "ui/LayoutLayer.h"
#include "utils/GameHelper.h"

namespace zorvanta {
namespace {

/// What the layout calls the pips of each track, in the order of `UpgradeType`.
constexpr const char* kPipNames[] = {"zhanji", "hudun", "baozou", "weapon", "wingman", "hedan"};
constexpr int kPipCount = UserData::kTopUpgradeLevel;

constexpr char kRingPicture[] = "ui/ui438.png";
// Tags are the type's number times the step: types 1 to 6 give rings 1000 to 6000 and marks 1110
// to 6660, which never coincide.
constexpr int kRingTagStep = 1000;
constexpr char kMarkPicture[] = "ui472.png";
constexpr int kMarkTagStep = 1110;
constexpr Vec2 kMarkOffset{25, 25};
constexpr float kMarkPause = 0.5f;
constexpr char kFlash[] = "qianghuadonghua2";
constexpr int kAboveLayoutZ = 100;

}  // namespace

// The ring and the mark are children of the screen and not of the button, so they are placed by
// its world position, read once here.
UpgradeTrack::UpgradeTrack(UpgradeType type, LayoutLayer& screen, const Node& button)
    : type_(type), screen_(screen), position_(button.worldPosition()) {
    const int number = static_cast<int>(type);
    ring_ = screen.addChild(RadialProgress::create(kRingPicture), kAboveLayoutZ, number * kRingTagStep);
    if (ring_) ring_->setPosition(position_);

    mark_ = screen.addChild(ImageView::create(kMarkPicture), kAboveLayoutZ, number * kMarkTagStep);
    mark_->setPosition(position_ + kMarkOffset);
    mark_->runAction(GameHelper::repeatForeverLiquidAction(kMarkPause));
    showLevel();
}

int UpgradeTrack::level() const {
    return UserData::getInstance()->getUserUpgradeLevel(type_);
}

const UpgradeData* UpgradeTrack::record() const {
    const UpgradeData* found =
        DataCenter::getInstance()->getUpgradeDatas().lookUp(UpgradeData::key(type_, level()));
    ENGINE_ASSERT(found, "Could not find user upgrade data.");
    return found;
}

bool UpgradeTrack::isFull() const {
    const int* topLevel = DataCenter::getInstance()->getUpgradeMaxLevels().lookUp(static_cast<int>(type_));
    // A type without a known top level counts as full, so it is never marked as affordable.
    return !topLevel || level() >= *topLevel;
}

CheckBox& UpgradeTrack::pip(int level) const {
    // Types count from 1 and the names from 0: type 2 at level 3 gives CheckBox_hudun_3. The
    // layout must hold every such pip, as the result is used unchecked.
    return *screen_.find<CheckBox>(format("CheckBox_%s_%d", kPipNames[static_cast<int>(type_) - 1], level));
}

void UpgradeTrack::showLevel() {
    for (int i = 1; i <= kPipCount; ++i) pip(i).setSelected(i <= level());
    if (ring_) ring_->setPercent(100.0f * static_cast<float>(level()) / kPipCount);
}

void UpgradeTrack::markIfWithin(int gold) {
    // The record of the current level carries the price of the next one. A full track is not
    // looked up at all, so it logs no missing record.
    const UpgradeData* next = isFull() ? nullptr : record();
    mark_->setVisible(next && next->costGold <= gold);
}

void UpgradeTrack::celebrateLevel() {
    showLevel();
    // Flashes are placed in the pip's parent, where the pip's own position is valid. A level
    // beyond the last pip flashes on the last.
    const CheckBox& lit = pip(std::min(level(), kPipCount));
    if (!lit.getParent()) return;
    // The flashes add up, so a higher level shines brighter.
    for (int i = 0; i < level(); ++i)
        playFigureOnce(*lit.getParent(), kFlash, lit.getPosition(), kAboveLayoutZ);
}

}  // namespace zorvanta
