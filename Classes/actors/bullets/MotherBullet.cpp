/*
 * Flies an animated bullet that carries a launcher, in legs that `beginTravel` starts. The
 * launcher is updated only once `hasArrived` is true. When its cycle is over it calls
 * `continueIfFinishedPerShot`, which either retires the bullet or has a later `Update` begin the
 * next leg.
 */
#include "actors/bullets/MotherBullet.h"

#include "actors/launchers/Launcher.h"

namespace zorvanta {
namespace {

enum Param { kType, kFrameRate, kTravelDistance, kLauncherId, kKeepsFlying, kParamCount };

}  // namespace

bool MotherBullet::init() {
    const std::vector<int>& params = getBulletData().typeList;
    // A shorter list leaves the launcher null, so `init` fails before the entries below are read.
    if (params.size() >= kParamCount)
        launcher_ = addChild(Launcher::createLauncher(params[kLauncherId], this));
    if (!launcher_) {
        logError("bullet %d has no launcher to carry", getBulletData().id);
        return false;
    }
    launcher_->setBulletManager(&getBulletManager());
    const float travelDistance = params[kTravelDistance];
    travelDistanceSQ_ = travelDistance * travelDistance;
    stopOnFire_ = params[kKeepsFlying] == 0;
    return initAnimation("MotherBullet");
}

void MotherBullet::readyToStart(const BulletShot& shot) {
    AnimateBullet::readyToStart(shot);
    launcher_->stopFire(true);
    beginTravel();
}

void MotherBullet::beginTravel() {
    anchor_ = getPosition();
    finished_ = false;
    launcher_->resetData();
    launcher_->startShot();
}

void MotherBullet::Update(float dt) {
    if (stopOnFire_) {
        if (!hasArrived()) return AnimateBullet::Update(dt);
        // The bullet now stands still while it fires, and only its pictures go on.
        animate(dt);
    } else {
        AnimateBullet::Update(dt);
        if (!hasArrived()) return;
        if (finished_) return beginTravel();
    }
    launcher_->Update(dt);
}

bool MotherBullet::continueIfFinishedPerShot(Launcher* /*launcher*/) {
    finished_ = true;
    if (stopOnFire_) setBulletState(BULLET_IDLE);
    // The launcher stays stopped until `beginTravel` starts it again.
    return false;
}

}  // namespace zorvanta
