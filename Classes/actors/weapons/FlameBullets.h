// The secondary weapons' bullets that burn.
#pragma once

#include "actors/weapons/WeaponBullet.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace zorvanta {

/// Leaves a trail of particles. That lives under a node of the weapon's, so that it stays where it was laid
/// and all trails are drawn together.
class TrailedBullet : public WeaponBullet {
public:
    explicit TrailedBullet(Node& trails) : trails_(trails) {}

    void setPosition(Vec2 position) override;
    void setRotation(float degrees) override;
    void setVisible(bool visible) override;

protected:
    bool initTrail(const std::string& file);

private:
    Node& trails_;
    ParticleSystem* trail_ = nullptr;
};

/// A burst of fire that curves toward its target.
class FireBullet : public TrailedBullet {
public:
    using TrailedBullet::TrailedBullet;
    bool init() override { return initTrail("particles/fireWeapon.plist"); }
    std::string_view getHitAnimation() const override { return "baozha1"; }

private:
    void steer(float dt) override;
};

/// A rocket that flies straight.
class RocketFireBullet : public TrailedBullet {
public:
    using TrailedBullet::TrailedBullet;
    bool init() override;
    std::string_view getHitAnimation() const override { return "shoujizidan6"; }
};

/// Drifts out beside the fighter, then homes until it is close to its target, then flies straight.
class RocketBullet : public WeaponBullet {
public:
    bool init() override;
    void startShoot(const WeaponShot& shot) override;
    void Update(float dt) override;
    std::string_view getHitAnimation() const override { return "huoqiujizhong"; }

private:
    void steer(float dt) override;
    void deploy(float dt);

    Sprite* tail_ = nullptr;
    Vec2 firePos_{0};
    float age_ = 0;
    bool deploying_ = false;
    bool noMoreTurn_ = false;
};

}  // namespace zorvanta
