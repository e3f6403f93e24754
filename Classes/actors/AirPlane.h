#pragma once

#include "actors/LauncherProtocol.h"

namespace zorvanta {

/// A plane that carries launchers. Like every actor, it acts only when its owner calls `Update`.
class AirPlane : public Node, public LauncherProtocol {
public:
    /// A plane that holds its fire still moves and takes hits.
    enum class PlaneState { PLANE_STOP = 0, PLANE_FIGHT = 1 };
    using enum PlaneState;

    virtual void Update(float dt) = 0;
    virtual void hurt(int /*damage*/) {}

    /// What steering keeps on the screen.
    Rect getBoundRect() const { return Rect::around(getPosition(), {50, 80}); }
    Rect getCollisionRect() const { return Rect::around(getPosition(), {10, 10}); }

    int getHp() const { return hp_; }
    void setHp(int hp) { hp_ = hp; }
    PlaneState getPlaneState() const { return planeState_; }
    virtual void setPlaneState(PlaneState state) { planeState_ = state; }

private:
    int hp_ = 0;
    PlaneState planeState_ = PLANE_FIGHT;
};

}  // namespace zorvanta
