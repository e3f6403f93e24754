/*
 * Takes a boss from its first guns to its second when its health first falls below half. `hurt`
 * finds that moment and calls `changeToAngar`, which sets `angry_`; from then on `currentGuns`
 * yields the second set and `canDie` allows death. For an armature of the boss type,
 * `transforming_` also holds back fire until `endTransformation` clears it.
 */
#include "actors/enemies/BossEnemy.h"

#include <algorithm>

#include "actors/launchers/Launcher.h"
#include "data/CombatData.h"
#include "engine/armature/Armature.h"
#include "utils/ResourceNames.h"

namespace zorvanta {

bool BossEnemy::init() {
    if (!FloatingEnemy::init()) return false;
    initBossLaunchers();
    return true;
}

void BossEnemy::initBossLaunchers() {
    const WaveData& data = getWaveData();
    angarLauncherGroups_.build(*this, bulletManager(), data.angarLauncherPos, data.angarLauncherIds);
}

void BossEnemy::setupBossLaunchers() {
    for (Launcher* launcher : getLaunchers()) launcher->stopFire(true);
    setupLaunchers(angarLauncherGroups_);
}

void BossEnemy::enteredGame() {
    playEnteredAnimation();
    moveAndAttack();
}

void BossEnemy::hurt(int damage) {
    const int maxHp = getWaveData().hp;
    const int halfHp = std::max(maxHp / 2, 1);
    // Before the rage, a hit larger than the health left counts as half the maximum. Health may
    // still reach 0 here, but `canDie` refuses death.
    FloatingEnemy::hurt(!angry_ && getHp() < damage ? halfHp : damage);

    if (getState() == ENEMY_DEAD) endTransformation();
    if (transforming_) return;

    float percent = bloodPercent();
    // With a maximum of 1000 and 450 left, health goes back up to 500 and the bar is told 50.
    if (!angry_ && getHp() < maxHp / 2.0f) {
        setHp(halfHp);
        percent = 50;
        changeToAngar();
    }
    if (getHandler()) getHandler()->updateBossBloodPercent(percent);
}

void BossEnemy::changeToAngar() {
    angry_ = true;
    setupBossLaunchers();
    if (getEnemyType() != ENEMY_TYPE_BOSS) return;

    if (getHandler()) getHandler()->onBeforeBossAngar();
    bianxingAndResetPosition();
    transforming_ = true;
    // `moveAndAttack` has just started the loop, so the pause must follow it. `endTransformation`
    // lets the loop run.
    pauseActions();
    getArmature()->play(movement::kTransform, Loop::Once);
}

void BossEnemy::bianxingAndResetPosition() {
    if (const PathData* entry = findPath(kEntryPath)) {
        setPosition(entry->startPos + (entry->points.empty() ? Vec2(0) : entry->points.back()));
    }
    moveAndAttack();
}

void BossEnemy::afterBianXingCallBack() {
    // The battle is told when the fighter may fire again. Without one to tell, the transformation never ends.
    if (getHandler()) endTransformation();
}

void BossEnemy::endTransformation() {
    // Death and the end of the animation both lead here. The exchange lets the first one through,
    // so the handler hears of it once.
    if (!std::exchange(transforming_, false)) return;
    if (getHandler()) getHandler()->onAfterBossAngar();
    resumeActions();
}

}  // namespace zorvanta
