/*
 * Fires at angles of its own, or with no direction at all, and never calls heading(). The two
 * kinds that turn do so in fire(), before the base class may shoot, and so they keep turning
 * between shots.
 */
#include "actors/launchers/RadialLaunchers.h"

#include "utils/GameHelper.h"

namespace zorvanta {

void RotateBulletLauncher::reload() {
    PatternLauncher::reload();
    angle_ = 0;
}

void RotateBulletLauncher::fire(float dt) {
    angle_ += param(kTurnRate) * dt;
    PatternLauncher::fire(dt);
}

void RotateBulletLauncher::shoot(int /*bullet*/, int /*burst*/) {
    fireBullet(worldPosition(), GameHelper::radiansToVector(toRadians(angle_)), param(kSpeed));
}

void RingBulletLauncher::reload() {
    PatternLauncher::reload();
    // fire() adds another turn before the first ring: at 5 degrees a frame, that ring stands at
    // 10.
    turn_ = param(kTurnPerFrame);
}

void RingBulletLauncher::fire(float dt) {
    turn_ += param(kTurnPerFrame);
    PatternLauncher::fire(dt);
}

void RingBulletLauncher::shoot(int /*ring*/, int /*burst*/) {
    const Vec2 muzzle = worldPosition();
    for (int i = 0; i < param(kBullets); ++i) {
        const float angle = 360.0f / param(kBullets) * i + turn_;
        fireBullet(muzzle, GameHelper::radiansToVector(toRadians(angle)), param(kSpeed));
    }
}

PatternLauncher::Rhythm EruptionBulletLauncher::rhythm() const {
    return {.shots = param(kVolleys), .intervalMs = param(kInterval), .startsLate = true};
}

void EruptionBulletLauncher::shoot(int /*volley*/, int /*burst*/) {
    const Vec2 muzzle = worldPosition();
    // The direction is left at zero, and the spread goes in the place of the speed.
    for (int i = 0; i < param(kBullets); ++i) fireBullet(muzzle, Vec2(0), param(kSpread));
}

}  // namespace zorvanta
