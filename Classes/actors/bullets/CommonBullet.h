// The bullet that flies straight, and the kinds that only add to that.
#pragma once

#include "actors/Flipbook.h"
#include "actors/bullets/Bullet.h"

namespace zorvanta {

/// Flies straight, and may speed up or slow down once it is far enough from its start.
class CommonBullet : public Bullet {
public:
    using Bullet::Bullet;

    void readyToStart(const BulletShot& shot) override;
    void Update(float dt) override;

protected:
    bool isFartherFromStartThan(float squaredDistance) const {
        return distanceSquared(startPos_, getPosition()) > squaredDistance;
    }

private:
    void changeSpeed();

    Vec2 startPos_{0};
    float speedFactor_ = 0;
    float speedLimit_ = 0;
    int originSpeed_ = 0;
    int speedDistanceSQ_ = 0;
};

/// A spinning boomerang: it turns back once, far from its start.
class CircleRoundBullet : public CommonBullet {
public:
    using CommonBullet::CommonBullet;

    void readyToStart(const BulletShot& shot) override;
    void Update(float dt) override;

private:
    bool turned_ = false;
};

/// Flips through its record's pictures. Its parameter is the frame rate.
class AnimateBullet : public CommonBullet {
public:
    using CommonBullet::CommonBullet;
    bool init() override;

    void Update(float dt) override;

protected:
    bool initAnimation(const char* kind);
    void animate(float dt) { flipbook_.advance(getSprite(), dt); }

private:
    Flipbook flipbook_;
};

/// Spins. Its parameter is the rate in degrees a second.
class RotateBullet : public CommonBullet {
public:
    using CommonBullet::CommonBullet;

    void Update(float dt) override;
};

}  // namespace zorvanta
