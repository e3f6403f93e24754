#pragma once

#include "actors/Marks.h"
#include "actors/SensorBody.h"
#include "data/CombatData.h"
#include "engine/render/Sprite.h"

namespace zorvanta {

class BulletManager;
class Enemy;

/// The sheet with the pictures of all bullets, those of the secondary weapons too.
constexpr const char* kBulletSheet = "bullets/bullet.plist";

/// The values of `BulletData::type` that mean something. Any other is a plain enemy bullet.
enum BulletType {
    BULLET_TYPE_HERO = 1,
    BULLET_TYPE_HARMLESS = 3,
    BULLET_TYPE_ERUPTION = 4,
    BULLET_TYPE_CIRCLE_ROUND = 5,
    BULLET_TYPE_ANIMATE = 6,
    BULLET_TYPE_ROTATE = 7,
    BULLET_TYPE_MOTHER = 8,
};

/// How one bullet is fired.
struct BulletShot {
    Vec2 position{0};
    Vec2 direction{0};
    /// Pixels a second.
    int speed = 0;
    /// The fraction by which the speed changes in each frame that ends beyond `speedDistanceSQ`.
    float speedFactor = 0;
    /// Bounds that change, as a multiple of `speed`. At 0 or below there is no bound.
    float speedLimit = 0;
    /// A squared distance from `position`.
    int speedDistanceSQ = 0;
    Enemy* ownerEnemy = nullptr;
    BulletMark mark = MARK_ENEMY;
};

/// What a launcher fires. A pool makes each bullet once and flies it many times; it has a body only in
/// flight.
class Bullet : public Node {
public:
    enum class BulletState { BULLET_IDLE = 0, BULLET_FLYING = 1 };
    using enum BulletState;

    /// An idle bullet of the record's kind. Null, with an error logged, for a record that cannot work.
    static Ref<Bullet> createBullet(const BulletData& data, BulletManager& pool);
    Bullet(BulletData data, BulletManager& pool) : bulletManager_(pool), bulletData_(std::move(data)) {}
    bool init() override;

    virtual void readyToStart(const BulletShot& shot);
    /// One frame of flight.
    virtual void Update(float dt) = 0;
    /// BULLET_IDLE retires the bullet: it vanishes now, and its pool takes it back in its next update.
    void setBulletState(BulletState state);
    /// Gives up the body and the owner.
    void readyToRecircle();

    void setPosition(Vec2 position) override;
    bool isOutOfScreen() const;

    BulletState getBulletState() const { return bulletState_; }
    bool isFlying() const { return bulletState_ == BULLET_FLYING; }
    const BulletData& getBulletData() const { return bulletData_; }
    BulletMark getBulletMark() const { return bulletMark_; }
    /// Null once that enemy is gone.
    Enemy* getOwnerEnemy() const { return ownerEnemy_.get(); }
    BulletManager& getBulletManager() const { return bulletManager_; }
    Vec2 getDirVec() const { return dirVec_; }
    int getSpeed() const { return speed_; }
    b2Body* getBody() const { return body_.get(); }
    /// Null when the picture is missing; such a bullet flies unseen and hits nothing.
    Sprite* getSprite() const { return sprite_; }

protected:
    /// Turns the picture clockwise. The body follows at the next move.
    void spin(float degrees);
    /// A parameter of the kind: an entry of the record's type list.
    int typeParam(std::size_t index, int fallback) const;

    Vec2 dirVec_{0};
    int speed_ = 0;

private:
    void createBody();
    float bodyAngle() const { return kPi - toRadians(spriteRotation_); }

    BulletState bulletState_ = BULLET_IDLE;
    BulletMark bulletMark_ = MARK_ENEMY;
    /// A copy of the sprite's, which spares every move a look at another object.
    float spriteRotation_ = 0;
    SensorBody body_;
    Sprite* sprite_ = nullptr;
    Weak<Enemy> ownerEnemy_;
    BulletManager& bulletManager_;
    BulletData bulletData_;
};

}  // namespace zorvanta
