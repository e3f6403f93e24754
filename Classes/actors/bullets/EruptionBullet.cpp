/*
 * Scatters the start of a bullet and then moves it only up and down, as its `Spring` says; the
 * shot's direction just sets the angle.
 */
#include "actors/bullets/EruptionBullet.h"

#include "actors/Scatter.h"

namespace zorvanta {
namespace {

constexpr int kScatterHeight = 30;
constexpr int kSlowestRise = 330;
constexpr int kRiseSpeeds = 350;
constexpr int kSlowestFall = 6;
constexpr int kFallRates = 4;

}  // namespace

void EruptionBullet::readyToStart(const BulletShot& shot) {
    BulletShot scattered = shot;
    scattered.position.x += randomOffset(shot.speed);
    scattered.position.y += randomOffset(kScatterHeight);
    // Gives 330 to 679 pixels a second; the fall rate below is 6 to 9.
    const int riseSpeed = kSlowestRise + nextRandom() % kRiseSpeeds;
    spring_ = Spring(riseSpeed, kSlowestFall + nextRandom() % kFallRates);
    Bullet::readyToStart(scattered);
}

void EruptionBullet::Update(float dt) {
    setPositionY(getPosition().y + spring_.advance(dt));
    if (isOutOfScreen()) setBulletState(BULLET_IDLE);
}

}  // namespace zorvanta
