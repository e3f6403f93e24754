/*
 * Fires salvos from a pool of reusable bullets. The record's id picks the kind of weapon, and
 * `init` checks the record and fills the pool. Each update first moves the bullets in flight and
 * takes the hidden ones back, then fires if the timer has run out. Visibility alone decides when a
 * bullet returns to the pool, so whatever ends a flight has only to hide it.
 */
#include "actors/weapons/Weapon.h"

#include <algorithm>

#include "actors/bullets/Bullet.h"
#include "actors/heroes/FriendlyPlane.h"
#include "actors/weapons/WeaponKinds.h"
#include "data/DataCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

/// Above the trails.
constexpr int kBulletZ = 20;

}  // namespace

Ref<Weapon> Weapon::createWeapon(PairInt key, WeaponProtocol* owner) {
    const auto* record = DataCenter::getInstance()->getWeaponDatas().lookUp(key);
    return record ? createWeapon(*record, owner) : nullptr;
}

Ref<Weapon> Weapon::createWeapon(const WeaponData& data, WeaponProtocol* owner) {
    switch (data.id) {
        case 1: return make<FireWeapon>(data, owner);
        case 2: return make<RocketWeapon>(data, owner);
        case 3: return make<LaserWeapon>(data, owner);
        case 4: return make<FlashBallWeapon>(data, owner);
        case 5: return make<RocketFireWeapon>(data, owner);
        case 6:
        case 7: return make<RoundWeapon>(data, owner);
        case 8: return make<LaserLineWeapon>(data, owner);
        default: return nullptr;
    }
}

bool Weapon::init() {
    // The shortest list decides, because firing indexes speed, damage and interval by level
    // without a further check.
    if (std::min({weaponData_.damage.size(), weaponData_.speed.size(), weaponData_.interval.size()}) <
        kRageLevel) {
        logError("weapon %d needs values for %d levels", weaponData_.id, kRageLevel);
        return false;
    }
    SpriteFrameCache::instance().addSheet(kBulletSheet);
    // A kind of weapon must ask for at least one bullet here, since the hit animation is read from
    // the last one in the pool.
    for (int i = 0; i < initialPoolSize(); ++i) {
        if (!growPool()) return false;
    }
    // The first hit must not wait for a file.
    const std::string hit(bulletPool_.back()->getHitAnimation());
    if (hit != kNoResource) ArmatureHelper::load(folder::kAnimates, hit);
    return true;
}

void Weapon::Update(float dt) {
    if (planeState_ == AirPlane::PLANE_STOP) return;
    activeBullets_.eraseIf([this, dt](WeaponBullet* bullet) {
        // Visibility is asked twice: a bullet hidden since the last update is not moved again, and
        // one that its own update hides is taken back in the same pass.
        if (bullet->isVisible()) bullet->Update(dt);
        if (bullet->isVisible()) return false;
        recycleBullet(*bullet);
        return true;
    });

    fireTimer_ -= dt;
    if (fireTimer_ > 0) return;
    // Set anew, not added to, so the overshoot is dropped: an interval of 0.5 s with frames of 0.2
    // s gives a salvo every 0.6 s. A long frame still fires only one.
    fireTimer_ = weaponData_.interval[levelIndex_];
    if (hero_) fireShoot();
}

void Weapon::fireShoot() {
    for (const Muzzle& muzzle : salvo()) {
        // The pool grows by one bullet at a time when a salvo outruns it; if that fails, the rest
        // of the salvo is dropped.
        if (bulletPool_.empty() && !growPool()) return;
        WeaponBullet* bullet = bulletPool_.back();
        bulletPool_.pop_back();
        bullet->startShoot({.position = hero_->getPosition() + muzzle.offset,
                            .direction = normalized(muzzle.direction),
                            .speed = weaponData_.speed[levelIndex_],
                            .damage = weaponData_.damage[levelIndex_],
                            .firePos = hero_->getPosition() + muzzle.firePos,
                            .target = handler_->getWeaponTarget(),
                            .hero = handler_->getHeroNode(),
                            .world = b2World_});
        activeBullets_.insert(bullet);
    }
}

bool Weapon::growPool() {
    WeaponBullet* bullet = addChild(createBullet(), kBulletZ);
    // A new bullet is recycled like a used one, so it too enters the pool hidden and without a
    // target.
    if (bullet) recycleBullet(*bullet);
    return bullet != nullptr;
}

void Weapon::recycleBullet(WeaponBullet& bullet) {
    bullet.recycleSettings();
    bulletPool_.push_back(&bullet);
}

void Weapon::changeWeaponLevel(int level) {
    // A level out of range is cut to the nearest valid one. Bullets in flight keep the speed and
    // damage they were fired with.
    levelIndex_ = std::clamp(level, kFirstWeaponLevel, kRageLevel) - kFirstWeaponLevel;
}

void Weapon::clearAllBullet() {
    for (WeaponBullet* bullet : activeBullets_) bullet->setVisible(false);
}

}  // namespace zorvanta
