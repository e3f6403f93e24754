/*
 * Flies one pooled bullet and keeps its physics body in step with its node. A shot sets the values
 * of the flight, shows the bullet and creates the body; each update steers, moves, and hides the
 * bullet once it is out of the game; recycling gives up what the shot took.
 */
#include "actors/weapons/WeaponBullet.h"

#include "utils/GameHelper.h"

namespace zorvanta {
namespace {

constexpr Size kSmallBody{10, 10};

}  // namespace

void WeaponBullet::startShoot(const WeaponShot& shot) {
    speed_ = shot.speed;
    damage_ = shot.damage;
    targetNode_ = shot.target;
    heroNode_ = shot.hero;
    setHitTarget(nullptr);
    // Must come before the body is created, because a long body takes its angle from the rotation
    // set here.
    setDirection(shot.direction);
    setPosition(shot.position);
    setVisible(true);
    if (body_.create(shot.world, *this, Category::WeaponBullet, bodyAngle())) {
        body_.addBox(longBody().value_or(kSmallBody));
    }
}

void WeaponBullet::Update(float dt) {
    steer(dt);
    // The fraction is dropped, not carried over: a speed of 100 over 0.016 s gives a step of 1,
    // not 1.6.
    setPosition(getPosition() + direction_ * std::trunc(speed_ * dt));
    hideIfOutOfGame();
}

void WeaponBullet::hideIfOutOfGame() {
    if (GameHelper::isOutOfGame(worldPosition())) setVisible(false);
}

void WeaponBullet::recycleSettings() {
    targetNode_ = nullptr;
    body_.destroy();
    setVisible(false);
}

void WeaponBullet::setPosition(Vec2 position) {
    Node::setPosition(position);
    body_.moveTo(position, bodyAngle());
}

void WeaponBullet::setHitTarget(Node* target) {
    hitTarget_ = target;
    hasHit_ = target != nullptr;
}

std::optional<Vec2> WeaponBullet::wayToTarget() const {
    if (!targetNode_ || !targetNode_->isVisible()) return std::nullopt;
    return targetNode_->getPosition() - getPosition();
}

void WeaponBullet::setDirection(Vec2 direction) {
    // A bullet exactly on its target has no way to it, and would hang there for good once that is gone.
    if (direction == Vec2(0)) return;
    direction_ = direction;
    face(direction);
}

void WeaponBullet::face(Vec2 direction) {
    setRotation(90 - GameHelper::vectorToDegree(direction));
}

}  // namespace zorvanta
