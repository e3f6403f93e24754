#pragma once

#include "actors/SensorBody.h"
#include "actors/heroes/FriendlyPlane.h"
#include "data/EquipmentData.h"
#include "utils/PairInt.h"

namespace zorvanta {

/// The player's fighter. Its kinds differ in their guns only. Without a world, as in the hangar, it has no
/// body.
class Hero : public FriendlyPlane {
public:
    /// Null when there is no record for the key.
    static Ref<Hero> createHero(PairInt key, BulletManager* pool, b2World* world);
    /// The record must outlive the fighter.
    static Ref<Hero> createHero(const HeroData& data, BulletManager* pool, b2World* world);
    Hero(const HeroData& data, BulletManager* pool, b2World* world)
        : FriendlyPlane(pool, MARK_HERO), heroData_(data), world_(world) {}
    bool init() override;

    /// Ignored while the fighter is protected: by a shield, or for a moment after the last hit.
    void hurt(int damage) override;
    /// Heals by a percentage of full health.
    void addHealth(int percent);
    /// Raises the shield, in place of whatever protection is left.
    void addGuard(float seconds);
    /// Takes effect on the level at once, but on the guns only outside a rage.
    void addWeaponLevel(int delta) override;
    /// Shakes the picture, but not the guns or the shield.
    void shakeAction();

    void setPosition(Vec2 position) override;
    LaserMark laserMark() const override { return LASER_HERO; }

    const HeroData& getHeroData() const { return heroData_; }
    const SensorBody& getSensorBody() const { return body_; }
    b2Body* getBody() const { return body_.get(); }
    bool getGuarding() const { return guarding_; }
    /// Whether the shield is about to end.
    bool getGuardBlink() const { return guardBlink_; }
    bool getProtected() const { return protectSeconds_ > 0; }
    bool getAlive() const { return alive_; }
    void setAlive(bool alive) { alive_ = alive; }
    void setHandler(HeroProtocol* handler) { handler_ = handler; }
    /// In the hangar the guns of the rage outlast it, until another level is set.
    void setIsReadyScene(bool preview) { isReadyScene_ = preview; }

protected:
    virtual void mountGuns() = 0;

    void onEnter() override { createBody(); }
    /// Straight up when no enemy is in range.
    Vec2 directionToNearestEnemy() const;

private:
    float rageSeconds() const override;
    void boostShootCounter() override;
    void updateTimers(float dt) override;
    void changeWeapon(int level) override;

    void createBody();
    void guardBlink();
    void guardTimesup();

    const HeroData& heroData_;
    b2World* world_;
    HeroProtocol* handler_ = nullptr;
    SensorBody body_;
    Node* planeNode_ = nullptr;
    Armature* shieldArmature_ = nullptr;

    float protectSeconds_ = 0;
    bool guarding_ = false;
    bool guardBlink_ = false;
    bool alive_ = true;
    bool isReadyScene_ = false;
};

}  // namespace zorvanta
