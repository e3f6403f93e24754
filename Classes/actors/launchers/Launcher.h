#pragma once

#include "actors/LauncherProtocol.h"
#include "data/CombatData.h"

namespace zorvanta {

class BulletManager;
class Enemy;

/// A gun; its position is its muzzle. It fires in cycles: the before-wait, the kind's pattern, the
/// after-wait, and then its owner's word on whether to go on.
class Launcher : public Node {
public:
    /// Null, with an error logged, when the record is missing or cannot work. The owner may be null.
    static Ref<Launcher> createLauncher(int id, LauncherProtocol* owner);
    /// The record must outlive the launcher.
    static Ref<Launcher> createLauncher(const LauncherData& data, LauncherProtocol* owner);
    Launcher(const LauncherData& data, LauncherProtocol* owner) : launcherData_(data), handler_(owner) {}
    bool init() override;

    virtual void Update(float dt);
    /// Goes back to the start of a cycle.
    void resetData();
    /// Lets one cycle run without asking the owner.
    void startShot() { stopped_ = false; }
    /// Tells a launcher that draws something that its owner is holding fire, or is no longer.
    virtual void stopFire(bool /*stop*/) {}

    const LauncherData& getLauncherData() const { return launcherData_; }
    Vec2 getDirVec() const { return dirVec_; }
    void setDirVec(Vec2 direction) { dirVec_ = direction; }
    /// The pool must be set before the first shot.
    void setBulletManager(BulletManager* pool) { bulletManager_ = pool; }
    void setOwnerEnemy(Enemy* enemy) { ownerEnemy_ = enemy; }
    void setBulletMark(BulletMark mark) { bulletMark_ = mark; }

    // Kept for the owner: the gun slot, and this launcher's turn within it.

    int getSlotNum() const { return slotNum_; }
    void setSlotNum(int slot) { slotNum_ = slot; }
    int getLauncherIndex() const { return launcherIndex_; }
    void setLauncherIndex(int index) { launcherIndex_ = index; }

protected:
    /// How many of the record's parameters the kind reads. A record with fewer makes no launcher.
    virtual std::size_t paramCount() const = 0;
    /// Readies the kind's own counters for a new cycle.
    virtual void reload() = 0;
    /// Whether this cycle has fired all that it has.
    virtual bool isSpent() const = 0;
    /// One frame between the two waits.
    virtual void fire(float dt) = 0;
    /// Whether the kind can follow its owner's aim.
    virtual bool canAim() const { return true; }

    int param(std::size_t index) const { return launcherData_.params[index]; }
    const BulletData& bulletData() const { return bulletData_; }
    LauncherProtocol* handler() const { return handler_; }
    /// `position` is on the stage.
    void fireBullet(Vec2 position, Vec2 direction, int speed);

private:
    void playLauncherSound();

    const LauncherData& launcherData_;
    BulletData bulletData_;
    LauncherProtocol* handler_;
    BulletManager* bulletManager_ = nullptr;
    Enemy* ownerEnemy_ = nullptr;
    BulletMark bulletMark_ = MARK_ENEMY;
    Vec2 dirVec_ = kDown;
    int slotNum_ = 0;
    int launcherIndex_ = 0;

    float beforeTimer_ = 0;
    float afterTimer_ = 0;
    bool stopped_ = true;
    bool aimed_ = false;
    bool soundPlayed_ = false;
};

}  // namespace zorvanta
