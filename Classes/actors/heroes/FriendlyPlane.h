#pragma once

#include <vector>

#include "actors/ActorProtocols.h"
#include "actors/AirPlane.h"

namespace engine {
class Armature;
enum class MovementEvent;
}  // namespace engine

namespace zorvanta {

class BulletManager;
class EnemyManager;

constexpr int kFirstWeaponLevel = 1;
/// The highest weapon level, which lasts only for a while.
constexpr int kRageLevel = 4;
constexpr int kLevelAfterRage = 3;

/// One launcher of a fighter or a wingman. It fires while the weapon level is from `level` to `lastLevel`,
/// but for `skippedLevel`.
struct Gun {
    int launcher = 0;
    Vec2 offset{0};
    int level = 0;
    int lastLevel = level;
    int skippedLevel = 0;

    bool servesLevel(int current) const {
        return current >= level && current <= lastLevel && current != skippedLevel;
    }
};

/// What the fighter and the wingman share: guns for each weapon level that fire upward by themselves, and a
/// rage at the highest level, for which their armatures transform.
class FriendlyPlane : public AirPlane {
public:
    /// While the plane holds its fire, this does nothing: its timers stand still too.
    void Update(float dt) final;
    void setPlaneState(PlaneState state) override;

    /// The rage level starts a rage afresh. A lower one is ignored during a rage.
    virtual void setCurrWeaponLevel(int level);
    /// Goes up or down, within the levels that there are.
    virtual void addWeaponLevel(int delta);
    /// Shows a level's guns and its look, rage or no rage.
    void changeWeaponAndPlayAnimation(int level);

    int getCurrWeaponLevel() const { return currWeaponLevel_; }
    bool getBoosting() const { return boosting_; }
    /// The launchers that are firing, in the order they were built.
    std::vector<Launcher*> getLaunchers() const;
    EnemyManager* getEnemyManager() const { return enemyManager_; }
    void setEnemyManager(EnemyManager* manager) { enemyManager_ = manager; }
    DamageProtocol* getGameManager() const { return gameManager_; }
    void setGameManager(DamageProtocol* battle) { gameManager_ = battle; }

    void laserHurt(AirPlane* plane, LaserMark mark, const BulletData& laser, Vec2 point) override;
    bool continueIfFinishedPerShot(Launcher*) override { return true; }
    Vec2 getAutoShootDirection(const Node*) const override { return kUp; }
    const std::vector<b2Fixture*>& getRayCastTestList() override;

protected:
    FriendlyPlane(BulletManager* pool, BulletMark mark) : bulletManager_(pool), bulletMark_(mark) {}

    virtual float rageSeconds() const = 0;
    /// The rage has run out.
    virtual void boostShootCounter() = 0;
    virtual void updateTimers(float dt);
    /// Switches to a level's guns. A gun that both levels share carries on with its cycle.
    virtual void changeWeapon(int level);

    void mountGun(const Gun& gun);
    /// Mounts one gun for each level in turn.
    void mountGunPerLevel(const std::vector<int>& launcherIds, Vec2 offset);
    /// Adds a picture of the plane in normal flight, which then follows the weapon level. Null if missing.
    Armature* addPlaneArmature(Node& parent, const std::string& name, int zOrder);
    static int clampLevel(int level);

    int currWeaponLevel_ = kFirstWeaponLevel;

private:
    struct MountedGun {
        Gun gun;
        Launcher* launcher;
    };

    void showGuns();
    /// Chains the movements of a rage: into it, round and round while it lasts, and back.
    void animationMovementEventCallFunction(Armature& armature, MovementEvent event,
                                            const std::string& name) const;

    BulletManager* bulletManager_;
    BulletMark bulletMark_;
    EnemyManager* enemyManager_ = nullptr;
    DamageProtocol* gameManager_ = nullptr;
    std::vector<MountedGun> guns_;
    std::vector<Armature*> armatures_;
    /// Whose guns are firing. Around a rage this is not always the current level.
    int gunLevel_ = kFirstWeaponLevel;
    bool boosting_ = false;
    float baoZouTimes_ = 0;  ///< Seconds of rage left.
};

}  // namespace zorvanta
