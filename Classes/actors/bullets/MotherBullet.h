#pragma once

#include "actors/LauncherProtocol.h"
#include "actors/bullets/CommonBullet.h"

namespace zorvanta {

/// Carries a launcher, which fires one cycle once the bullet has come a set distance. The bullet either stops
/// for that and is then spent, or flies on and fires again after each further such distance.
class MotherBullet : public AnimateBullet, public LauncherProtocol {
public:
    using AnimateBullet::AnimateBullet;
    bool init() override;

    void readyToStart(const BulletShot& shot) override;
    void Update(float dt) override;

    void laserHurt(AirPlane*, LaserMark, const BulletData&, Vec2) override {}
    LaserMark laserMark() const override { return LASER_ENEMY; }
    bool continueIfFinishedPerShot(Launcher* launcher) override;
    Vec2 getAutoShootDirection(const Node*) const override { return Vec2(0); }
    const std::vector<b2Fixture*>& getRayCastTestList() override { return rayCastTestList_; }

private:
    void beginTravel();
    bool hasArrived() const { return distanceSquared(anchor_, getPosition()) > travelDistanceSQ_; }

    Launcher* launcher_ = nullptr;
    float travelDistanceSQ_ = 0;
    bool stopOnFire_ = false;
    bool finished_ = false;
    Vec2 anchor_{0};  ///< Where the present travel began.
};

}  // namespace zorvanta
