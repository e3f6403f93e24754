/*
 * Moves bullets that burn. Two of the three kinds drag a particle trail that hangs under another
 * node, so every change of place, rotation and visibility has to be passed on to it by hand. The
 * setters use the trail unchecked, so `initTrail` must have succeeded before a trailed bullet is
 * moved, turned or hidden. The rocket has no trail: it first deploys to a point beside the
 * fighter, and only then goes over to the base class's update, which calls back into `steer`.
 */
#include "actors/weapons/FlameBullets.h"

#include <algorithm>

namespace zorvanta {
namespace {

/// The pull toward the target is the speed over this, each second.
constexpr float kFireTurnRadius = 80;

constexpr float kDeploySlowdown = 5.5f;
constexpr float kRocketPull = 14;
constexpr float kRocketCommitDistance = 50;
constexpr Vec2 kTailAnchor{0.5f, 0.6f};
constexpr float kTailStretch = 0.5f;
constexpr float kTailStretchSeconds = 0.1f;

}  // namespace

bool TrailedBullet::initTrail(const std::string& file) {
    trail_ = trails_.addChild(ParticleSystem::create(file));
    return trail_ != nullptr;
}

void TrailedBullet::setPosition(Vec2 position) {
    WeaponBullet::setPosition(position);
    trail_->setPosition(position);
}

void TrailedBullet::setRotation(float degrees) {
    WeaponBullet::setRotation(degrees);
    trail_->setRotation(degrees);
}

void TrailedBullet::setVisible(bool visible) {
    WeaponBullet::setVisible(visible);
    trail_->setVisible(visible);
    if (visible) {
        trail_->restart();
    } else {
        trail_->stop();
    }
}

void FireBullet::steer(float dt) {
    // At a speed of 400 the pull is 400 / 80 = 5 a second, so in a frame of 0.02 s the way to the
    // target weighs 0.1 against the present direction.
    if (const auto way = wayToTarget()) turnToward(*way, speed_ / kFireTurnRadius * dt);
}

bool RocketFireBullet::init() {
    return addChild(Sprite::createWithFrameName("rocketFireHead.png")) &&
           initTrail("particles/ballfire.plist");
}

bool RocketBullet::init() {
    tail_ = addChild(Sprite::createWithFrameName("rocketTail.png"));
    Sprite* head = addChild(Sprite::createWithFrameName("rocketHead.png"));
    if (!tail_ || !head) return false;
    tail_->setAnchorPoint(kTailAnchor);
    head->setAnchorPoint(kAnchorBottom);
    return true;
}

void RocketBullet::startShoot(const WeaponShot& shot) {
    WeaponBullet::startShoot(shot);
    firePos_ = shot.firePos;
    age_ = 0;
    deploying_ = true;
    noMoreTurn_ = false;
}

void RocketBullet::Update(float dt) {
    age_ += dt;
    // From 0 up to 1 and back, over and over.
    const float flicker = std::abs(std::remainder(age_ / kTailStretchSeconds, 2.0f));
    // At an age of 0.05 s the flicker is 0.5 and the tail 1.25 times its length; at 0.2 s it is
    // back to normal.
    tail_->setScale({1, 1 + kTailStretch * flicker});
    // A deploy point of (0, 0) stands for none.
    if (deploying_ && firePos_ != Vec2{0}) {
        deploy(dt);
    } else {
        WeaponBullet::Update(dt);
    }
}

void RocketBullet::deploy(float dt) {
    // At least a pixel, or a rocket slower than the shipped ones would never leave its launch place.
    const float step = std::max(1.0f, std::trunc(speed_ / kDeploySlowdown * dt));
    const Vec2 way = firePos_ - getPosition();
    // Decided before the move, so the last step is still taken in full and may overshoot the point
    // by less than one step.
    deploying_ = lengthSquared(way) >= step * step;
    setPosition(getPosition() + normalized(way) * step);
    hideIfOutOfGame();
}

void RocketBullet::steer(float dt) {
    const auto way = wayToTarget();
    if (noMoreTurn_ || !way) return;
    // Once within 50 of the target the rocket keeps its direction for the rest of the flight, even
    // if the target moves away; only the next shot clears this.
    noMoreTurn_ = lengthSquared(*way) <= kRocketCommitDistance * kRocketCommitDistance;
    if (!noMoreTurn_) turnToward(*way, kRocketPull * dt);
}

}  // namespace zorvanta
