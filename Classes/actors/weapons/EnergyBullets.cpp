/*
 * Steers three kinds of shot. The ball gathers speed first and then turns toward its target bit by
 * bit, the bolts take the target's direction outright, and the blade homes until its first hit and
 * then heads for the fighter. While there is no way to a target, steer() leaves the direction of a
 * homing shot alone.
 */
#include "actors/weapons/EnergyBullets.h"

#include <algorithm>

#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

// The pull toward the target is the speed over the turn radius, each second.
constexpr float kBallTurnRadius = 70;
constexpr float kBladeTurnRadius = 80;

constexpr const char* kBallArmature = "qiu";
/// In each frame a ball gains this fraction of its full speed.
constexpr int kBallSpeedSteps = 20;

constexpr float kBladeScale = 0.4f;
constexpr float kBladeSpin = 360;
constexpr float kCatchDistance = 30;

}  // namespace

bool FlashBallBullet::init() {
    armature_ = addChild(ArmatureHelper::createArmature(folder::kAnimates, kBallArmature));
    if (armature_) armature_->playIndex(0);
    return armature_ != nullptr;
}

void FlashBallBullet::startShoot(const WeaponShot& shot) {
    WeaponBullet::startShoot(shot);
    fullSpeed_ = shot.speed;
    speed_ = fullSpeed_ / 2;
}

void FlashBallBullet::setVisible(bool visible) {
    WeaponBullet::setVisible(visible);
    if (visible) {
        // No check is needed, since init() fails without an armature.
        armature_->resume();
    } else {
        armature_->pause();
    }
}

void FlashBallBullet::steer(float dt) {
    if (const auto way = wayToTarget(); way && speed_ == fullSpeed_)
        turnToward(*way, speed_ / kBallTurnRadius * dt);
    // At a full speed of 400 a ball starts at 200 and gains 20 a call, so it reaches 400 after 10.
    // min() makes it end on exactly fullSpeed_, which the test above relies on.
    speed_ = std::min(speed_ + fullSpeed_ / kBallSpeedSteps, fullSpeed_);
}

void LaserLineBullet::steer(float /*dt*/) {
    if (const auto way = wayToTarget()) setDirection(normalized(*way));
}

void LaserBullet::startShoot(const WeaponShot& shot) {
    WeaponShot aimed = shot;
    if (shot.target) aimed.direction = normalized(shot.target->getPosition() - shot.position);
    // An aim that comes out as zero leaves the shot with the direction it came with.
    LaserLineBullet::startShoot(aimed.direction == Vec2(0) ? shot : aimed);
}

bool RoundBullet::init() {
    setScale(kBladeScale);
    return addChild(Sprite::createWithFrameName("bulletRound.png")) != nullptr;
}

void RoundBullet::Update(float dt) {
    setRotation(std::fmod(getRotation() + kBladeSpin * dt, 360.0f));
    WeaponBullet::Update(dt);
    if (isReturning() && length(heroNode()->getPosition() - getPosition()) < kCatchDistance)
        setVisible(false);
}

// After a hit with no fighter to return to, neither branch applies and the blade keeps its
// direction.
void RoundBullet::steer(float dt) {
    if (isReturning()) {
        setDirection(normalized(heroNode()->getPosition() - getPosition()));
    } else if (const auto way = wayToTarget(); way && !hasHit()) {
        turnToward(*way, speed_ / kBladeTurnRadius * dt);
    }
}

}  // namespace zorvanta
