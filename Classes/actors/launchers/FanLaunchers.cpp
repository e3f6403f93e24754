/*
 * Turns a shot's number into bullet angles around the launcher's direction. A whole fan leaves in
 * one shoot() call, while a sweep fires one bullet per call and asks its subclass's angleOf()
 * where to send it.
 */
#include "actors/launchers/FanLaunchers.h"

namespace zorvanta {

void WholeFanLauncher::fireFan(float centre, int bullets, float step, int speed) {
    const Vec2 muzzle = worldPosition();
    for (int i = 0; i < bullets; ++i) fireBullet(muzzle, heading(centre + centred(i, bullets) * step), speed);
}

void FanBulletLauncher::shoot(int volley, int /*burst*/) {
    fireFan(param(kAngle) + volley * param(kSweep), param(kBullets), param(kStep), param(kSpeed));
}

void FanBulletLauncher3::shoot(int volley, int /*burst*/) {
    // With 5 bullets the fans alternate between 5 and 4; centring then shifts the short one by
    // half a step.
    fireFan(param(kAngle), param(kBullets) - volley % 2, param(kStep), param(kSpeed));
}

PatternLauncher::Rhythm SweepLauncher::rhythm() const {
    return {param(kBullets), param(kInterval), param(kSweeps), param(kPause), true};
}

void SweepLauncher::shoot(int bullet, int sweep) {
    const bool returning = param(kSwing) == 1 && sweep % 2 == 1;
    fireBullet(worldPosition(), heading(angleOf(bullet, returning)), param(kSpeed));
}

int HalfFanBulletLauncher::angleOf(int bullet, bool returning) const {
    // With 5 bullets, a step of 10 and an angle of 0, goes out over 0 to 40 and back over 50 to
    // 10.
    return param(kAngle) + param(kStep) * (returning ? param(kBullets) - bullet : bullet);
}

int FanBulletLauncher2::angleOf(int bullet, bool returning) const {
    const int step = returning ? param(kStep) : -param(kStep);
    // Half the fan to one side: with 5 bullets and a step of 10, a sweep runs from 20 to -20, and
    // a returning one from -20 to 20.
    const int start = static_cast<int>(param(kAngle) + centred(0, param(kBullets)) * step);
    return start + step * bullet;
}

}  // namespace zorvanta
