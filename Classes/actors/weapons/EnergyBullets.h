// The secondary weapons' balls, bolts and blades.
#pragma once

#include "actors/weapons/WeaponBullet.h"
#include "engine/armature/Armature.h"
#include "engine/render/Sprite.h"

namespace zorvanta {

/// Starts at half its speed, and homes once it has reached all of it.
class FlashBallBullet : public WeaponBullet {
public:
    bool init() override;
    void startShoot(const WeaponShot& shot) override;
    void setVisible(bool visible) override;
    std::string_view getHitAnimation() const override { return "shoujizidan5"; }

private:
    void steer(float dt) override;

    Armature* armature_ = nullptr;
    int fullSpeed_ = 0;
};

/// A bolt that points straight at its target in every frame.
class LaserLineBullet : public WeaponBullet {
public:
    bool init() override { return addChild(Sprite::createWithFrameName("bulletLaser.png")) != nullptr; }

private:
    void steer(float dt) override;
};

/// The same bolt, aimed from the start, that hits along its whole length.
class LaserBullet : public LaserLineBullet {
public:
    void startShoot(const WeaponShot& shot) override;
    std::string_view getHitAnimation() const override { return "leidianguangzhushouji"; }

private:
    std::optional<Size> longBody() const override { return Size{10, 144}; }
};

/// A spinning blade that cuts through what it hits, and after the first of those flies back to the fighter.
class RoundBullet : public WeaponBullet {
public:
    bool init() override;
    void Update(float dt) override;
    bool getSelfRecycle() const override { return true; }

private:
    void steer(float dt) override;
    void face(Vec2 /*direction*/) override {}
    bool isReturning() const { return hasHit() && heroNode(); }
};

}  // namespace zorvanta
