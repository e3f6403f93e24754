// The interfaces through which actors and their managers report to whoever runs them.
#pragma once

#include <functional>
#include <string>

#include "actors/Marks.h"
#include "engine/scene/Node.h"
#include "utils/Prelude.h"

namespace zorvanta {

class AirPlane;
class Enemy;
struct BulletData;

/// Told of each pick-up that reaches the fighter.
class ItemProtocol {
public:
    virtual void addWeaponLevel(int levels, const std::string& wordAniName, Vec2 position) = 0;
    virtual void addDiamond(int value) = 0;
    virtual void addHealth(int percent) = 0;
    virtual void addGuard(float seconds) = 0;
    virtual void addGold(int value) = 0;

protected:
    ~ItemProtocol() = default;
};

class HeroProtocol {
public:
    /// A hit has lowered the fighter's health. Whether it was fatal is for the handler to see.
    virtual void heroHurt() = 0;
    virtual void heroDead() = 0;
    /// The shield has run out.
    virtual void guardOver() = 0;
    /// The fighter's rage has ended at this level.
    virtual void changeWeaponLevel(int level) = 0;

protected:
    ~HeroProtocol() = default;
};

/// Hears from the enemies and from their spawner.
class EnemyProtocol {
public:
    /// A boss begins its rage transformation.
    virtual void onBeforeBossAngar() = 0;
    /// The transformation is over, or the boss has died in it.
    virtual void onAfterBossAngar() = 0;
    /// The spawner now waits for `EnemyManager::bossWarningEnd`.
    virtual void showBossWarning() = 0;
    virtual void showBossBloodBar() = 0;
    /// A missile is about to come down at `x`, and does once `launch` is called.
    virtual void showBombWarning(float /*x*/, const std::function<void()>& /*launch*/) {}
    virtual void updateBossBloodPercent(float percent) = 0;
    /// The last wave of a campaign or boss level is done.
    virtual void winCallBack() = 0;
    virtual bool changingMap() const = 0;
    /// The endless mode moves on to the stages `from` to `to`. The spawner waits until `done` is called.
    virtual void changeMap(int from, int to, const std::function<void()>& done) = 0;

protected:
    ~EnemyProtocol() = default;
};

/// Asked by the secondary weapon for each bullet that it fires.
class WeaponProtocol {
public:
    /// What to home on; null when there is nothing.
    virtual Node* getWeaponTarget() = 0;
    virtual Node* getHeroNode() = 0;

protected:
    ~WeaponProtocol() = default;
};

/// The battle's rules for damage that does not come from a collision.
class DamageProtocol {
public:
    virtual void laserHurt(AirPlane* target, LaserMark mark, const BulletData& laser, Vec2 point) = 0;
    /// Told of each enemy that the N-bomb kills.
    virtual void checkIfGoldPlaneThenEnterDiamondScene(Enemy* enemy) = 0;

protected:
    ~DamageProtocol() = default;
};

/// Shows where a bullet was cleared away.
class BulletEffectProtocol {
public:
    virtual void playBulletClearEffect(Vec2 position) = 0;

protected:
    ~BulletEffectProtocol() = default;
};

}  // namespace zorvanta
