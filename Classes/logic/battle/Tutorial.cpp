// The four stops of the first battle: two lessons, then the shield and the N-bomb.

#include "logic/EnemyManager.h"
#include "logic/GameManager.h"
#include "logic/UserData.h"
#include "logic/battle/ZOrder.h"
#include "ui/battle/Guider.h"
#include "ui/battle/UIFightguide.h"
#include "ui/battle/UIGameLayer.h"
#include "ui/battle/UIPropguide.h"

namespace zorvanta {
namespace {

// Runs the tutorial as a chain of guide marks kept in the profile. Each stop needs both the right
// mark and its own wave, so reaching a wave with another mark starts nothing. A stop pauses the
// game and holds back new enemies; closing the lesson, or passButtonStep() for a button, undoes
// both.
constexpr int kFlyingWave = 2;
constexpr int kPickUpWave = 5;
constexpr int kShieldWave = 9;
constexpr int kNukeWave = 12;
/// How many shields, and how many N-bombs, the pupil is given.
constexpr int kGift = 3;

}  // namespace

bool GameManager::runTutorial() {
    UserData& user = *UserData::getInstance();
    const GuideMark mark = user.getGuideMark();
    if (mark == GuideMark::FightGuideOpen || mark == GuideMark::PropGuideOpen) return true;

    const int wave = enemyManager_->getCurrWaveIndex();
    // clearSkyForLesson() stands last because it stops new enemies as a side effect. While some
    // are left it returns false and the mark stays, so a later call tries again until the sky is
    // empty.
    if (mark == GuideMark::FightReady && wave == kFlyingWave && clearSkyForLesson()) {
        openLesson(UIFightguide::create(), GuideMark::FightGuideOpen);
    } else if (mark == GuideMark::FightGuidePassed && wave == kPickUpWave && clearSkyForLesson()) {
        openLesson(UIPropguide::create(), GuideMark::PropGuideOpen);
    } else if (mark == GuideMark::PropGuidePassed && wave == kShieldWave) {
        user.setOwnGuardNum(kGift);
        gameLayer_->setGuardButtonEnable(true);
        pointAtButton(GuideMark::UseGuard);
    } else if (mark == GuideMark::GuardUsed && wave == kNukeWave) {
        user.setOwnNukeNum(kGift);
        gameLayer_->setNukeButtonEnable(true);
        pointAtButton(GuideMark::UseNuke);
    }
    // True if this call moved the mark, as openLesson() does.
    return user.getGuideMark() != mark;
}

bool GameManager::clearSkyForLesson() {
    enemyManager_->setPauseCreateEnemy(true);
    return enemyManager_->getCurrEnemys().empty();
}

void GameManager::openLesson(const Ref<LessonDialog>& lesson, GuideMark open) {
    pauseGame();
    UserData::getInstance()->setGuideMark(open);
    if (!addChild(lesson, battle_z::kDialog)) return;
    lesson->setGoBackFunction([this] {
        enemyManager_->setPauseCreateEnemy(false);
        resumeGame();
    });
}

void GameManager::pointAtButton(GuideMark step) {
    enemyManager_->setPauseCreateEnemy(true);
    pauseGame();
    Guider::showGuide(this, step);
}

void GameManager::passButtonStep(GuideMark step, GuideMark passed) {
    UserData& user = *UserData::getInstance();
    // A shield or N-bomb used at any other mark ends here, so it cannot resume a game that was
    // paused for another reason.
    if (user.getGuideMark() != step) return;
    enemyManager_->setPauseCreateEnemy(false);
    user.setGuideMark(passed);
    Guider::hide();
    resumeGame();
}

}  // namespace zorvanta
