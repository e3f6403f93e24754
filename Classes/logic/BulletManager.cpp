/*
 * Keeps bullets in stocks by their data id, so that a retired one can be started again. Retiring
 * takes two steps: clear sets a bullet idle with a puff, and the next Update outside a freeze
 * hands the idle ones back to the pool. Until then they stay in the active set, so clearing never
 * changes the set that is being walked.
 */
#include "logic/BulletManager.h"

#include <algorithm>

#include "actors/heroes/Hero.h"
#include "engine/render/SpriteFrameCache.h"
#include "logic/ItemManager.h"

namespace zorvanta {
namespace {

// Compared with squared distances, which saves the root: the shield reaches about 66 units.
constexpr float kShieldRadiusSQ = 4400;
constexpr float kFreezeSeconds = 1.5f;
constexpr int kSmallDiamond = 1;

/// Readies a bullet for the pool, and tells in which stock it belongs.
int recycleBullet(Bullet& bullet) {
    bullet.readyToRecircle();
    return bullet.getBulletData().id;
}

}  // namespace

bool BulletManager::init() {
    SpriteFrameCache::instance().addSheet(kBulletSheet);
    return true;
}

void BulletManager::createBullet(const BulletData& data, const BulletShot& shot) {
    // A shot refused during a freeze is dropped, not delayed.
    if (freezeTime_ > 0 && data.type != BULLET_TYPE_HERO) return;
    Bullet* bullet = bullets_.take(data.id, [&] { return addChild(Bullet::createBullet(data, *this)); });
    if (bullet) bullet->readyToStart(shot);
}

void BulletManager::Update(float dt) {
    // The frame that ends the freeze moves the bullets again, by its whole step: 0.01 left less a
    // step of 0.02 gives 0.
    freezeTime_ = std::max(freezeTime_ - dt, 0.0f);
    if (freezeTime_ > 0) return;

    const bool shielded = hero_ && hero_->getGuarding();
    bool anyRetired = false;
    bullets_.active().forEach([&](Bullet& bullet) {
        if (bullet.isFlying()) bullet.Update(dt);
        if (shielded && distanceSquared(bullet.getPosition(), hero_->getPosition()) <= kShieldRadiusSQ)
            clear(bullet);
        // Read after the shield test, so it also catches bullets cleared just now or since the
        // last update.
        anyRetired |= !bullet.isFlying();
    });
    if (!anyRetired) return;
    bullets_.takeBackHidden(recycleBullet);
}

void BulletManager::clear(Bullet& bullet) {
    if (!bullet.isFlying()) return;
    bullet.setBulletState(Bullet::BULLET_IDLE);
    if (effectManager_) effectManager_->playBulletClearEffect(bullet.getPosition());
}

void BulletManager::clearAllBullet() {
    for (Bullet* bullet : bullets_.active()) clear(*bullet);
}

void BulletManager::clearBulletByRing(Vec2 centre, float radius) {
    for (Bullet* bullet : bullets_.active()) {
        if (distanceSquared(bullet->getPosition(), centre) <= radius * radius) clear(*bullet);
    }
}

void BulletManager::destoryBulletByEnemy(const Enemy* enemy) {
    if (!enemy) return;
    for (Bullet* bullet : bullets_.active()) {
        if (bullet->getOwnerEnemy() == enemy) clear(*bullet);
    }
}

void BulletManager::clearAllBulletAndTurnToDiamonds() {
    freezeTime_ = kFreezeSeconds;
    for (Bullet* bullet : bullets_.active()) {
        // Asked before clear, which ends the flight; a bullet already retired yields no diamond.
        if (bullet->isFlying() && itemManager_)
            itemManager_->createFallItem(kSmallDiamond, 1, bullet->getPosition());
        clear(*bullet);
        bullet->readyToRecircle();
    }
}

void BulletManager::drawTree(Renderer& renderer, const DrawState& state) {
    // The idle bullets are children too, and far more. All pictures share a sheet, so this is one draw call.
    for (Bullet* bullet : bullets_.active()) bullet->render(renderer, state);
}

}  // namespace zorvanta
