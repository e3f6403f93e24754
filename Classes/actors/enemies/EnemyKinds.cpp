#include "actors/enemies/EnemyKinds.h"

#include "utils/GameHelper.h"

namespace zorvanta {
namespace {

/// How far to either side the fighter still counts as in line.
constexpr float kInLine = 20;

}  // namespace

void AgainstEnemy::moveAndAttack() {
    Enemy::moveAndAttack();
    resetReaction();
}

void AgainstEnemy::Update(float dt) {
    Enemy::Update(dt);
    if (getState() != ENEMY_ACTIVE || !hero()) return;

    const float gap = hero()->getPosition().x - getPosition().x;
    if (std::abs(gap) <= kInLine) return resetReaction();
    reactionTimer_ -= dt;
    if (reactionTimer_ > 0) return;
    const float step = moveParam(kTrackSpeed) * dt;
    setPositionX(getPosition().x + (gap < 0 ? -step : step));
}

void FloatingEnemy::moveAndAttack() {
    Enemy::moveAndAttack();
    flyLoopPath();
}

void GhostEnemy::runActiveAction() {
    if (getEnemyType() != ENEMY_TYPE_MISSILE || !getHandler()) return runMoveAction();
    getHandler()->showBombWarning(getPosition().x, whileAlive(this, [this] { warningEnded_ = true; }));
}

void GhostEnemy::Update(float dt) {
    if (std::exchange(warningEnded_, false) && getState() == ENEMY_ENTERING) runMoveAction();
    Enemy::Update(dt);
}

void GhostEnemy::runMoveAction() {
    setState(ENEMY_ACTIVE);
    flyEntryPath([this] { exitGame(); });
}

void GhostEnemy::setPosition(Vec2 position) {
    const Vec2 move = position - getPosition();
    Enemy::setPosition(position);
    // Being put at the start of the path is no move, and standing still has no direction.
    if (getState() != ENEMY_INIT && move != Vec2(0)) heading_ = GameHelper::vectorToDegree(normalized(move));
    setRotation(heading_);
}

}  // namespace zorvanta
