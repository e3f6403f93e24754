/*
 * Turns frame times into numbered shots and bursts, and hands both numbers to shoot() until
 * isSpent() says that the cycle is done.
 */
#include "actors/launchers/PatternLauncher.h"

#include "utils/GameHelper.h"

namespace zorvanta {

void PatternLauncher::reload() {
    rhythm_ = rhythm();
    shot_ = burst_ = 0;
    shotTimer_ = rhythm_.startsLate ? rhythm_.intervalMs / 1000.0f : 0;
    pauseTimer_ = 0;
}

void PatternLauncher::fire(float dt) {
    pauseTimer_ -= dt;
    if (pauseTimer_ > 0) return;
    shotTimer_ -= dt;
    if (shotTimer_ > 0) return;

    shoot(shot_, burst_);
    // Set afresh, not added to: with an interval of 100 ms and frames of 40 ms, a shot falls in
    // every third frame.
    shotTimer_ = rhythm_.intervalMs / 1000.0f;
    if (++shot_ < rhythm_.shots) return;
    shot_ = 0;
    ++burst_;
    pauseTimer_ = rhythm_.pauseMs / 1000.0f;
}

Vec2 PatternLauncher::heading(float degrees) const {
    return GameHelper::radiansToVector(GameHelper::vectorToRadians(getDirVec()) + toRadians(degrees));
}

void PatternLauncher::fireBeside(Vec2 origin, float sideways, Vec2 direction, int speed) {
    fireBullet(origin + Vec2(-direction.y, direction.x) * sideways, direction, speed);
}

}  // namespace zorvanta
