#pragma once

#include "actors/launchers/Launcher.h"
#include "engine/armature/Armature.h"
#include "engine/render/Sprite.h"

namespace zorvanta {

/// Fires no bullets, but hits the nearest plane straight above it, or straight below if it is an enemy's.
/// A beam does so in every frame and never ends its cycle; a pulse strikes once a cycle, an enemy's only
/// after a charge that warns the player.
class LaserLauncher : public Launcher {
public:
    /// Its `LauncherData::type`.
    static constexpr int kType = 4;

    /// Reads the files that such a laser needs, so that making one does not.
    static void preload(const LauncherData& data, const BulletData& bullet);

    using Launcher::Launcher;
    bool init() override;

    void Update(float dt) override;
    void stopFire(bool stop) override;

    /// How far the laser reached in its last frame.
    float getRayLength() const { return rayLength_; }
    Sprite* getLaserSprite() const { return laserSprite_; }

private:
    enum { kForm, kScrollSpeed, kParamCount };
    enum class Charge { None, Building, Full };

    std::size_t paramCount() const override { return kParamCount; }
    bool canAim() const override { return false; }
    void reload() override { pulsed_ = false; }
    bool isSpent() const override { return pulsed_; }
    void fire(float dt) override;

    bool isBeam() const { return param(kForm) == 1; }
    bool pointsDown() const { return handler() && handler()->laserMark() == LASER_ENEMY; }
    Vec2 axis() const { return pointsDown() ? kDown : kUp; }

    void initBeam();
    void initPulse();
    void checkRayCast();
    void drawBeam(float dt);
    void setCharge(Charge charge);
    void takeAShoot();
    void reportHit();

    Sprite* laserSprite_ = nullptr;
    Sprite* flashSprite_ = nullptr;  ///< Where a beam ends on a plane.
    Armature* chargeArmature_ = nullptr;
    Ref<Action> pulseAction_;
    /// Each ray's distance to the right of the muzzle.
    std::vector<float> rayOffsets_;

    AirPlane* hitPlane_ = nullptr;  ///< Good for the frame of the ray cast only.
    float rayLength_ = 0;
    float scrollOffset_ = 0;
    Charge charge_ = Charge::None;
    bool pulsed_ = false;
};

}  // namespace zorvanta
