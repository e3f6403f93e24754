#pragma once

#include <vector>

#include "actors/Marks.h"
#include "engine/scene/Node.h"
#include "utils/Prelude.h"

class b2Fixture;

namespace zorvanta {

class AirPlane;
class Launcher;
struct BulletData;

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};

/// What a launcher asks of the plane or bullet that carries it.
class LauncherProtocol {
public:
    /// A laser of this owner has hit `plane` at `point`.
    virtual void laserHurt(AirPlane* plane, LaserMark mark, const BulletData& laser, Vec2 point) = 0;
    virtual LaserMark laserMark() const = 0;
    /// Asked in every frame in which the launcher is stopped, as it is after each cycle; true lets it fire.
    virtual bool continueIfFinishedPerShot(Launcher* launcher) = 0;
    /// Where a launcher that aims should fire. Asked once a cycle.
    virtual Vec2 getAutoShootDirection(const Node* launcher) const = 0;
    /// The fixtures that this owner's lasers can hit now.
    virtual const std::vector<b2Fixture*>& getRayCastTestList() = 0;

protected:
    ~LauncherProtocol() = default;

    /// Refilled by each call of `getRayCastTestList`, so that its storage is reused.
    std::vector<b2Fixture*> rayCastTestList_;
};

}  // namespace zorvanta
