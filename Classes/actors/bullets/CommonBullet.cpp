/*
 * Moves bullets along a straight line, one step a frame, and changes their speed beyond a set
 * distance. The boomerang, animated and rotating kinds add a turn, pictures or a spin around that
 * same step. Bullets are reused, so `readyToStart` resets what the last flight changed.
 */
#include "actors/bullets/CommonBullet.h"

#include <algorithm>

namespace zorvanta {
namespace {

/// Crosses any screen in one frame, and keeps an unbounded speed within what an int holds.
constexpr float kTopSpeed = 1e6f;

constexpr float kBoomerangRange = 400;
constexpr float kBoomerangSpin = 360;
constexpr int kDefaultFrameRate = 10;
constexpr int kDefaultSpin = 90;

}  // namespace

void CommonBullet::readyToStart(const BulletShot& shot) {
    Bullet::readyToStart(shot);
    startPos_ = shot.position;
    speedFactor_ = shot.speedFactor;
    speedLimit_ = shot.speedLimit;
    originSpeed_ = shot.speed;
    speedDistanceSQ_ = shot.speedDistanceSQ;
}

void CommonBullet::Update(float dt) {
    // Tested before the move, so a bullet that leaves the screen in this frame is retired in the
    // next.
    if (isOutOfScreen()) return setBulletState(BULLET_IDLE);
    setPosition(getPosition() + dirVec_ * (speed_ * dt));
    if (speedFactor_ != 0 && isFartherFromStartThan(speedDistanceSQ_)) changeSpeed();
}

void CommonBullet::changeSpeed() {
    const float next = speed_ + speed_ * speedFactor_;
    const float limit = originSpeed_ * speedLimit_;
    // A step that would reach the limit is dropped, not shortened. With a speed of 200, a factor
    // of 0.5 and a limit of 2, the speed goes to 300 and stays there, since 450 is past 400.
    if (speedLimit_ > 0 && (speedFactor_ > 0 ? next >= limit : next <= limit)) return;
    speed_ = static_cast<int>(std::clamp(next, -kTopSpeed, kTopSpeed));
}

void CircleRoundBullet::readyToStart(const BulletShot& shot) {
    CommonBullet::readyToStart(shot);
    turned_ = false;
}

void CircleRoundBullet::Update(float dt) {
    // Spinning before the move lets the body take the new angle in the same frame.
    spin(kBoomerangSpin * dt);
    CommonBullet::Update(dt);
    if (!turned_ && isFartherFromStartThan(kBoomerangRange * kBoomerangRange)) {
        // The bullet may still be out of range in the next frame, and without the flag it would
        // turn outward again.
        turned_ = true;
        dirVec_ = -dirVec_;
    }
}

bool AnimateBullet::init() {
    return initAnimation("AnimateBullet");
}

bool AnimateBullet::initAnimation(const char* kind) {
    const BulletData& data = getBulletData();
    logDebug("%s id = %d, pic = %s", kind, data.id, data.bulletPicName.c_str());
    const int frameRate = typeParam(1, kDefaultFrameRate);
    // The rate is a divisor below, so zero has to be turned away here.
    if (frameRate <= 0) {
        logError("bullet %d has a frame rate of %d", data.id, frameRate);
        return false;
    }
    flipbook_ = Flipbook(Animation::create(data.picNames, 1.0f / frameRate));
    return CommonBullet::init();
}

void AnimateBullet::Update(float dt) {
    animate(dt);
    CommonBullet::Update(dt);
}

void RotateBullet::Update(float dt) {
    spin(typeParam(1, kDefaultSpin) * dt);
    CommonBullet::Update(dt);
}

}  // namespace zorvanta
