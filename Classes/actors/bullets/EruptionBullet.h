#pragma once

#include "actors/Spring.h"
#include "actors/bullets/Bullet.h"

namespace zorvanta {

/// Is thrown straight up and falls back. Its shot's speed is the width over which it is scattered.
class EruptionBullet : public Bullet {
public:
    using Bullet::Bullet;

    void readyToStart(const BulletShot& shot) override;
    void Update(float dt) override;

private:
    Spring spring_;
};

}  // namespace zorvanta
