/*
 * Holds what the kinds of bullet share: the choice of class for a record, the start of a flight,
 * and a body that follows the sprite. `readyToStart` fills in the shot and ends by setting the
 * bullet flying, which makes the body and shows the picture. The flight ends in two steps: going
 * idle hides the bullet, and `readyToRecircle` later destroys the body.
 */
#include "actors/bullets/Bullet.h"

#include "actors/Margins.h"
#include "actors/bullets/EruptionBullet.h"
#include "actors/bullets/MotherBullet.h"
#include "actors/enemies/Enemy.h"
#include "logic/BulletManager.h"
#include "utils/GameHelper.h"

namespace zorvanta {
namespace {

// On a screen 480 wide, our bullets are gone at x = 0 or 480, and an enemy's at -100 or 580.
constexpr Margins kOurMargins{.bottom = 30};
constexpr Margins kEnemyMargins{.sides = 100, .top = 10};

Category categoryOfType(int type) {
    switch (type) {
        case BULLET_TYPE_HERO: return Category::HeroBullet;
        case BULLET_TYPE_HARMLESS: return Category::Harmless;
        default: return Category::EnemyBullet;
    }
}

}  // namespace

Ref<Bullet> Bullet::createBullet(const BulletData& data, BulletManager& pool) {
    switch (data.type) {
        case BULLET_TYPE_ERUPTION: return make<EruptionBullet>(data, pool);
        case BULLET_TYPE_CIRCLE_ROUND: return make<CircleRoundBullet>(data, pool);
        case BULLET_TYPE_ANIMATE: return make<AnimateBullet>(data, pool);
        case BULLET_TYPE_ROTATE: return make<RotateBullet>(data, pool);
        case BULLET_TYPE_MOTHER: return make<MotherBullet>(data, pool);
        // Hero, harmless and unlisted types share one class; `categoryOfType` tells them apart by
        // what they can hit.
        default: return make<CommonBullet>(data, pool);
    }
}

bool Bullet::init() {
    setVisible(false);
    sprite_ = addChild(Sprite::createWithFrameName(bulletData_.bulletPicName));
    if (sprite_) sprite_->setAnchorPoint(bulletData_.anchorPos);
    return true;
}

void Bullet::readyToStart(const BulletShot& shot) {
    bulletMark_ = shot.mark;
    ownerEnemy_ = shot.ownerEnemy;
    dirVec_ = shot.direction;
    speed_ = shot.speed;
    // `spin` adds to the angle, so the turn left over from an earlier flight has to be cleared
    // first.
    spriteRotation_ = 0;
    spin(90 - GameHelper::vectorToDegree(dirVec_));
    setPosition(shot.position);
    // Comes last, because the body is made at the position and angle that the bullet has by now.
    setBulletState(BULLET_FLYING);
}

void Bullet::setBulletState(BulletState state) {
    bulletState_ = state;
    if (isFlying()) createBody();
    setVisible(isFlying());
}

void Bullet::readyToRecircle() {
    body_.destroy();
    ownerEnemy_ = nullptr;
}

void Bullet::setPosition(Vec2 position) {
    Node::setPosition(position);
    body_.moveTo(position, bodyAngle());
}

bool Bullet::isOutOfScreen() const {
    const bool ours = bulletMark_ == MARK_HERO || bulletMark_ == MARK_WINGMAN;
    return (ours ? kOurMargins : kEnemyMargins).exclude(getPosition());
}

void Bullet::spin(float degrees) {
    spriteRotation_ += degrees;
    if (sprite_) sprite_->setRotation(spriteRotation_);
}

int Bullet::typeParam(std::size_t index, int fallback) const {
    return index < bulletData_.typeList.size() ? bulletData_.typeList[index] : fallback;
}

void Bullet::createBody() {
    const Category category = categoryOfType(bulletData_.type);
    // `create` also refuses when there is a body already, so setting a flying bullet to flying
    // again adds no second box.
    if (!sprite_ || !body_.create(bulletManager_.getPhyWorld(), *this, category, bodyAngle())) return;
    if (!body_.addBox(bulletData_.collisionSize)) {
        logError("bullet %d has an empty collision box", bulletData_.id);
    }
}

}  // namespace zorvanta
