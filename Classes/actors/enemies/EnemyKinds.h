// The four ordinary enemies.
#pragma once

#include "actors/enemies/Enemy.h"

namespace zorvanta {

/// Flies in, and fires from where it stops.
class ShootEnemy : public Enemy {
public:
    static Ref<ShootEnemy> create(const WaveData& data, BulletManager* pool) {
        return make<ShootEnemy>(data, pool);
    }
    using Enemy::Enemy;
};

/// Flies in, and then slides sideways after the fighter whenever that has been out of line for a while.
class AgainstEnemy : public Enemy {
public:
    static Ref<AgainstEnemy> create(const WaveData& data, BulletManager* pool) {
        return make<AgainstEnemy>(data, pool);
    }
    using Enemy::Enemy;

    void Update(float dt) override;

private:
    enum { kReactionTime = 2, kTrackSpeed };

    std::size_t moveParamCount() const override { return 4; }
    void moveAndAttack() override;
    void resetReaction() { reactionTimer_ = moveParam(kReactionTime) / 1000.0f; }

    float reactionTimer_ = 0;
};

/// Flies in, and then circles for ever.
class FloatingEnemy : public Enemy {
public:
    static Ref<FloatingEnemy> create(const WaveData& data, BulletManager* pool) {
        return make<FloatingEnemy>(data, pool);
    }
    using Enemy::Enemy;

protected:
    std::size_t moveParamCount() const override { return 4; }
    void moveAndAttack() override;
};

/// Flies one path nose first, firing, and is gone at its end. A missile first has the player warned.
class GhostEnemy : public Enemy {
public:
    static Ref<GhostEnemy> create(const WaveData& data, BulletManager* pool) {
        return make<GhostEnemy>(data, pool);
    }
    using Enemy::Enemy;

    void Update(float dt) override;
    void setPosition(Vec2 position) override;

private:
    void runActiveAction() override;
    void afterBianXingCallBack() override {}
    void runMoveAction();
    void exitGame() { setState(ENEMY_DEAD); }

    bool warningEnded_ = false;
    int heading_ = 270;
};

}  // namespace zorvanta
