/*
 * Keeps the score and health bars of a battle screen and leads it into and out of a pause. The
 * pause menu is made when first needed and then reused; countDown hides it and plays an armature,
 * whose completed movement ends in countdownEnded, the hook for subclasses. The widgets are found
 * in init, so it has to succeed before the other methods run.
 */
#include "ui/battle/HudLayer.h"

#include "logic/UserData.h"
#include "ui/Figures.h"
#include "ui/battle/UIPauseLayer.h"
#include "utils/ArmatureHelper.h"
#include "utils/Saturating.h"

namespace zorvanta {
namespace {

constexpr char kCountdown[] = "daojishi";
constexpr int kPauseMenuZ = 1000;

}  // namespace

bool HudLayer::init(std::initializer_list<const char*> bossTrim) {
    if (!initLayout("GameLayer", kLayoutZ)) return false;
    health_ = find<ProgressBar>("ProgressBar_Blood");
    scoreLabel_ = find<Label>("Label_Score");
    bossUpperHalf_ = find<ProgressBar>("ProgressBar_BossBlood1");
    bossLowerHalf_ = find<ProgressBar>("ProgressBar_BossBlood2");
    bossWidgets_ = {bossUpperHalf_, bossLowerHalf_};
    for (const char* name : bossTrim) bossWidgets_.push_back(find(name));

    // It is shown as a paused battle goes on, which must not wait for its files.
    ArmatureHelper::load(folder::kAnimates, kCountdown);

    updateBloodPercent(100);
    showBossBloodBar(false);
    scoreLabel_->setNumber(score_);
    return true;
}

void HudLayer::showBossBloodBar(bool visible) {
    for (Widget* widget : bossWidgets_) widget->setVisible(visible);
    bossUpperHalf_->setPercent(100);
    bossLowerHalf_->setPercent(100);
}

void HudLayer::updateBossBloodPercent(float percent) {
    // The upper bar stands for 100 down to 50 and the lower for the rest: 75 sets them to 50 and
    // 150, 25 to -50 and 50, so values outside 0 to 100 do reach the bars.
    bossUpperHalf_->setPercent((percent - 50) * 2);
    bossLowerHalf_->setPercent(percent * 2);
    if (percent <= 0) showBossBloodBar(false);
}

void HudLayer::raiseScore(int points) {
    score_ = saturatingAdd(score_, points);
    scoreLabel_->setNumber(score_);
}

bool HudLayer::isInPlay() const {
    return !ended_ && !UserData::getInstance()->getGamePause();
}

void HudLayer::showPauseMenu() {
    // A menu that could not be made leaves the pointer null, so the next pause tries again.
    if (!pauseMenu_) pauseMenu_ = addChild(UIPauseLayer::create(), kPauseMenuZ);
    if (!pauseMenu_) return;
    pauseMenu_->setHandler(this);
    pauseMenu_->setVisible(true);
}

void HudLayer::countDown(float speed) {
    if (pauseMenu_) pauseMenu_->setVisible(false);
    Armature* countdown = addFigure(*this, kCountdown, visibleCenter());
    // Without the armature no movement would ever complete, so the hook is called directly.
    if (!countdown) return countdownEnded();
    countdown->setSpeed(speed);
    countdown->setMovementHandler(std::bind_front(&HudLayer::armatureMovementEvent, this));
}

void HudLayer::armatureMovementEvent(Armature& countdown, MovementEvent event, const std::string& movement) {
    // Other events and movements are ignored, so the figure stays until its countdown has played
    // through.
    if (event != MovementEvent::Complete || movement != kCountdown) return;
    countdown.removeFromParent();
    countdownEnded();
}

}  // namespace zorvanta
