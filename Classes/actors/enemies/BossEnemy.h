#pragma once

#include "actors/enemies/EnemyKinds.h"

namespace zorvanta {

/// Circles like a floating enemy. The first time it falls below half health it rages: it goes back to the
/// start of its loop, transforms, and fights on with its second set of guns. It cannot die before that.
class BossEnemy : public FloatingEnemy {
public:
    static Ref<BossEnemy> create(const WaveData& data, BulletManager* pool) {
        return make<BossEnemy>(data, pool);
    }
    using FloatingEnemy::FloatingEnemy;
    bool init() override;

    void hurt(int damage) override;

private:
    void enteredGame() override;
    void afterBianXingCallBack() override;
    bool isFiring() const override { return FloatingEnemy::isFiring() && !transforming_; }
    bool canDie() const override { return angry_; }
    GunSlots& currentGuns() override { return angry_ ? angarLauncherGroups_ : FloatingEnemy::currentGuns(); }

    void initBossLaunchers();
    void setupBossLaunchers();
    void changeToAngar();
    void bianxingAndResetPosition();
    void endTransformation();

    GunSlots angarLauncherGroups_;
    bool angry_ = false;
    bool transforming_ = false;
};

}  // namespace zorvanta
