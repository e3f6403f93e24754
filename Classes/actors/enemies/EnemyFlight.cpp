// The entry and the loop that the kinds of enemy share.
#include "actors/enemies/Enemy.h"
#include "data/DataCenter.h"
#include "engine/actions/Actions.h"

namespace zorvanta {
namespace {

Ref<Action> curveThrough(std::vector<Vec2> points, int milliseconds) {
    // Records give milliseconds and the action takes seconds: 1500 becomes 1.5.
    return act::splineBy(milliseconds / 1000.0f, std::move(points), 0);
}

}  // namespace

const PathData* Enemy::findPath(std::size_t param) const {
    return DataCenter::getInstance()->getPathDatas().lookUp(moveParam(param));
}

void Enemy::flyEntryPath(std::function<void()> arrived) {
    const PathData* path = findPath(kEntryPath);
    // Without a path `arrived` is not called either, so the enemy stays in the state it had.
    if (!path) return;
    stopAllActions();
    runAction(
        act::sequence({curveThrough(path->points, moveParam(kEntryTime)), act::call(std::move(arrived))}));
}

void Enemy::flyLoopPath() {
    // Stops what is running before the path is looked up, so an enemy without a loop stays where
    // its entry ended.
    stopAllActions();
    const PathData* path = findPath(kLoopPath);
    if (!path || path->points.empty()) return;
    std::vector<Vec2> points = path->points;
    // Offsets {0,0}, {50,0}, {50,50} gain a final {0,0}. Each lap thus ends where it began;
    // otherwise the repeats would wander off.
    if (points.back() != points.front()) points.push_back(points.front());
    runAction(act::forever(curveThrough(std::move(points), moveParam(kLoopTime))));
}

void Enemy::runActiveAction() {
    flyEntryPath([this] { enteredGame(); });
}

void Enemy::enteredGame() {
    playEnteredAnimation();
    // A transforming enemy waits for its animation to end, and `afterBianXingCallBack` then starts
    // its fight.
    if (enemyType_ != ENEMY_TYPE_TRANSFORM) moveAndAttack();
}

void Enemy::afterBianXingCallBack() {
    if (enemyType_ == ENEMY_TYPE_TRANSFORM) moveAndAttack();
}

}  // namespace zorvanta
