#pragma once

#include <span>
#include <vector>

#include "actors/ActorProtocols.h"
#include "actors/AirPlane.h"
#include "actors/SerialSet.h"
#include "actors/weapons/WeaponBullet.h"
#include "data/EquipmentData.h"
#include "utils/PairInt.h"

namespace zorvanta {

/// The secondary weapon: it fires a salvo from the fighter on its own timer, and keeps its own pool of
/// bullets. It stays at its parent's origin, so its bullets share the fighter's space.
class Weapon : public Node {
public:
    /// One bullet of a salvo. Places are measured from the fighter.
    struct Muzzle {
        Vec2 direction;
        Vec2 offset{0};
        Vec2 firePos{0};
    };

    /// Null when there is no record for the key, or no such kind of weapon.
    static Ref<Weapon> createWeapon(PairInt key, WeaponProtocol* owner);
    /// The record must outlive the weapon.
    static Ref<Weapon> createWeapon(const WeaponData& data, WeaponProtocol* owner);
    Weapon(const WeaponData& data, WeaponProtocol* owner) : weaponData_(data), handler_(owner) {}
    bool init() override;

    /// While the weapon holds its fire, this does nothing: its bullets stand still too.
    void Update(float dt);
    void changeWeaponLevel(int level);
    /// Hides the bullets in flight. The next update takes them back.
    void clearAllBullet();

    const WeaponData& getWeaponData() const { return weaponData_; }
    const SerialSet<WeaponBullet>& getActiveBullets() const { return activeBullets_; }
    /// Nothing is fired without a fighter.
    void setHero(Node* hero) { hero_ = hero; }
    void setB2World(b2World* world) { b2World_ = world; }
    AirPlane::PlaneState getPlaneState() const { return planeState_; }
    void setPlaneState(AirPlane::PlaneState state) { planeState_ = state; }

protected:
    virtual std::span<const Muzzle> salvo() const = 0;
    virtual Ref<WeaponBullet> createBullet() = 0;
    virtual int initialPoolSize() const { return 10; }

private:
    void fireShoot();
    bool growPool();
    void recycleBullet(WeaponBullet& bullet);

    const WeaponData& weaponData_;
    WeaponProtocol* handler_;
    Node* hero_ = nullptr;
    b2World* b2World_ = nullptr;
    AirPlane::PlaneState planeState_ = AirPlane::PLANE_FIGHT;
    /// Into the record's lists.
    std::size_t levelIndex_ = 0;
    float fireTimer_ = 0;

    std::vector<WeaponBullet*> bulletPool_;
    SerialSet<WeaponBullet> activeBullets_;
};

}  // namespace zorvanta
