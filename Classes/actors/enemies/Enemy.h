#pragma once

#include <map>

#include "actors/ActorProtocols.h"
#include "actors/AirPlane.h"
#include "actors/HitFlash.h"
#include "actors/SensorBody.h"
#include "actors/enemies/GunSlots.h"
#include "data/WaveData.h"

namespace engine {
class Armature;
class ProgressBar;
enum class MovementEvent;
}  // namespace engine

namespace zorvanta {

class EnemyManager;
struct PathData;

/// What an enemy looks like, as its armature tells. The value is also its z-order among the enemies.
enum EnemyType {
    ENEMY_TYPE_METEOR = 1,
    ENEMY_TYPE_BOSS = 2,
    ENEMY_TYPE_TRANSFORM = 3,
    ENEMY_TYPE_PLAIN = 4,
    ENEMY_TYPE_MISSILE = 5,
};

/// An enemy plane, built for one spawn record. How it flies is left to its kind.
///
/// Armatures and warnings play on while the battle is paused. So whatever one of them sets off is only noted
/// when it ends, and is acted on in the next `Update`.
class Enemy : public AirPlane {
public:
    enum class State { ENEMY_INIT, ENEMY_HIDDEN, ENEMY_ENTERING, ENEMY_ACTIVE, ENEMY_DEAD };
    using enum State;

    Enemy(WaveData data, BulletManager* pool) : waveData_(std::move(data)), bulletManager_(pool) {}
    /// Fails, with an error logged, for a record without an armature or with too few move parameters.
    bool init() override;

    /// Takes up the record's health and starts the entry. The manager and the handler are set before this.
    void readyForStart();
    void Update(float dt) override;
    void hurt(int damage) override;
    /// Only an active enemy fires. A dead one stays dead.
    void setState(State state);
    void destoryBody() { body_.destroy(); }
    /// The last call before the enemy is removed.
    void recycleSettings();

    void setPosition(Vec2 position) override;
    /// Faces a direction, counter-clockwise from +x. The health bar and the guns do not turn.
    void setRotation(float degrees) override;

    State getState() const { return state_; }
    EnemyType getEnemyType() const { return enemyType_; }
    const WaveData& getWaveData() const { return waveData_; }
    const SensorBody& getSensorBody() const { return body_; }
    b2Body* getBody() const { return body_.get(); }
    Armature* getArmature() const { return armature_; }
    /// The launchers whose turn it is, one for each armed slot.
    const std::vector<Launcher*>& getLaunchers() const { return launchers_; }
    EnemyManager* getEnemyManager() const { return enemyManager_; }
    void setEnemyManager(EnemyManager* manager) { enemyManager_ = manager; }
    EnemyProtocol* getHandler() const { return handler_; }
    void setHandler(EnemyProtocol* handler) { handler_ = handler; }

    void laserHurt(AirPlane* plane, LaserMark mark, const BulletData& laser, Vec2 point) override;
    LaserMark laserMark() const override { return LASER_ENEMY; }
    bool continueIfFinishedPerShot(Launcher* launcher) override;
    Vec2 getAutoShootDirection(const Node* launcher) const override;
    const std::vector<b2Fixture*>& getRayCastTestList() override;

protected:
    /// The first move parameters of every kind, and the next two of those that circle. Times are in ms.
    enum { kEntryPath, kEntryTime, kLoopPath, kLoopTime };

    virtual std::size_t moveParamCount() const { return 2; }
    /// Starts the kind's flight. By default that is the entry path, and then `enteredGame`.
    virtual void runActiveAction();
    virtual void enteredGame();
    /// Begins to fight, where the entry ended.
    virtual void moveAndAttack() { setState(ENEMY_ACTIVE); }
    /// The transformation has been played.
    virtual void afterBianXingCallBack();
    virtual bool isFiring() const { return state_ == ENEMY_ACTIVE; }
    virtual bool canDie() const { return true; }
    /// The set from which a slot takes its next launcher.
    virtual GunSlots& currentGuns() { return launcherGroups_; }

    int moveParam(std::size_t index) const { return waveData_.moveParams[index]; }
    /// The path that a move parameter names, or null.
    const PathData* findPath(std::size_t param) const;
    /// Neither flight begins without its path.
    void flyEntryPath(std::function<void()> arrived);
    void flyLoopPath();

    void playEnteredAnimation();
    /// Makes the first launchers of a set the active ones.
    void setupLaunchers(GunSlots& guns);
    BulletManager* bulletManager() const { return bulletManager_; }
    /// Null outside a battle.
    const Node* hero() const;
    float bloodPercent() const;

private:
    void initLaunchers();
    bool initArmature();
    void animationMovementEventCallFunction(Armature& armature, MovementEvent event, const std::string& name);
    void initBloodBar();
    void createBody();
    void playBeforeEnterAnimation();
    void changeNextLauncher(Launcher& finished);

    WaveData waveData_;
    BulletManager* bulletManager_;
    EnemyManager* enemyManager_ = nullptr;
    EnemyProtocol* handler_ = nullptr;
    State state_ = ENEMY_INIT;
    EnemyType enemyType_ = ENEMY_TYPE_PLAIN;
    bool transformEnded_ = false;

    SensorBody body_;
    Armature* armature_ = nullptr;
    ProgressBar* bloodBar_ = nullptr;
    Ref<HitFlash> flash_ = make<HitFlash>();

    GunSlots launcherGroups_;
    std::map<int, Vec2> launcherPositions_;
    std::vector<Launcher*> launchers_;
};

}  // namespace zorvanta
