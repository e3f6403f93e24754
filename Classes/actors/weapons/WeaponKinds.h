// The seven secondary weapons. Each is a kind of bullet and the salvo in which that is fired.
#pragma once

#include "actors/weapons/EnergyBullets.h"
#include "actors/weapons/FlameBullets.h"
#include "actors/weapons/Weapon.h"

namespace zorvanta {

// Joins a class of bullet and a table of muzzles at compile time; `Weapon` reaches both through
// the virtual calls below. The table is a reference parameter, so it must have static storage, as
// the constexpr arrays here do.
template <class BulletKind, const auto& kSalvo>
class WeaponOf : public Weapon {
public:
    using Weapon::Weapon;

private:
    // A trailed bullet needs a node for its trail when it is constructed, so this decides how a
    // bullet is made as well as how many are made ahead.
    static constexpr bool kLeavesTrails = std::derived_from<BulletKind, TrailedBullet>;

    std::span<const Muzzle> salvo() const override { return kSalvo; }
    int initialPoolSize() const override { return kLeavesTrails ? 30 : 10; }

    Ref<WeaponBullet> createBullet() override {
        if constexpr (kLeavesTrails) {
            // The weapon itself is the node that the trails hang under.
            return make<BulletKind>(*this);
        } else {
            return make<BulletKind>();
        }
    }
};

// Directions need no unit length, because `fireShoot` normalizes them: {1, 1} becomes about {0.71,
// 0.71}.
inline constexpr Weapon::Muzzle kFireSalvo[] = {{{-1, 1}}, {{1, 1}}, {{-1, -1}}, {{1, -1}}};
using FireWeapon = WeaponOf<FireBullet, kFireSalvo>;

inline constexpr Weapon::Muzzle kRocketFireSalvo[] = {{kUp, {-60, 0}}, {kUp, {60, 0}}};
using RocketFireWeapon = WeaponOf<RocketFireBullet, kRocketFireSalvo>;

// The offset stays zero, so both rockets start at the fighter's own place and part from there
// toward their deploy points.
inline constexpr Weapon::Muzzle kRocketSalvo[] = {{.direction = kUp, .firePos = {-80, -50}},
                                                  {.direction = kUp, .firePos = {80, -50}}};
using RocketWeapon = WeaponOf<RocketBullet, kRocketSalvo>;

inline constexpr Weapon::Muzzle kFlashBallSalvo[] = {{{-3, 4}}, {{3, 4}},   {{-1, 0}},
                                                     {{1, 0}},  {{-3, -4}}, {{3, -4}}};
using FlashBallWeapon = WeaponOf<FlashBallBullet, kFlashBallSalvo>;

inline constexpr Weapon::Muzzle kLaserSalvo[] = {{{-0.2f, 1}, {-35, 0}}, {{0.2f, 1}, {35, 0}}};
using LaserWeapon = WeaponOf<LaserBullet, kLaserSalvo>;

inline constexpr Weapon::Muzzle kRoundSalvo[] = {{{-1, 1}, {-35, 0}}, {{1, 1}, {35, 0}}};
using RoundWeapon = WeaponOf<RoundBullet, kRoundSalvo>;

inline constexpr Weapon::Muzzle kLaserLineSalvo[] = {{kUp, {-35, 0}}, {kUp, {35, 0}}};
using LaserLineWeapon = WeaponOf<LaserLineBullet, kLaserLineSalvo>;

}  // namespace zorvanta
