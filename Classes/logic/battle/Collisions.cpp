// Who hurts whom, by how much, and what it scores.

#include "actors/bullets/Bullet.h"
#include "actors/enemies/Enemy.h"
#include "actors/heroes/FreightPlane.h"
#include "actors/heroes/Hero.h"
#include "actors/weapons/WeaponBullet.h"
#include "logic/EffectManager.h"
#include "logic/EffectNames.h"
#include "logic/GameManager.h"
#include "logic/UserData.h"
#include "ui/battle/UIGameLayer.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

// The factor is a share added on top of the base: damage 10 with factor 0.25 makes 12.5, and the
// cast drops the fraction to give 12.
int withBonus(int damage, float factor) {
    const auto base = static_cast<float>(damage);
    return static_cast<int>(base + base * factor);
}

// A mark other than the fighter's or the wingman's yields 0, which makes withBonus return the
// plain damage.
float bonusOf(BulletMark mark) {
    const UserData& user = *UserData::getInstance();
    if (mark == MARK_HERO) return user.heroDamageFactor;
    return mark == MARK_WINGMAN ? user.wingmanDamageFactor : 0;
}

// Tested before and after the hurt in bulletHitsEnemy, weaponHitsEnemy and laserHurt, so that just
// the hit which takes an enemy below 1 counts as the kill.
bool isDead(const Enemy& enemy) {
    return enemy.getHp() < 1;
}

// bulletHitsEnemy and the other handlers go on reading the bullet's data or position after this,
// so both must outlast the call.
void retire(Bullet& bullet) {
    bullet.setBulletState(Bullet::BULLET_IDLE);
    bullet.readyToRecircle();
}

/// A bullet that was cleared away keeps its body until its pool's next update, and a pause keeps contacts
/// waiting. Every actor that is out of the fight is hidden.
bool isStale(const MyContact& contact) {
    // One hidden side is enough to drop the contact. Both actors must be non-null.
    return !contact.first.actor->isVisible() || !contact.second.actor->isVisible();
}

}  // namespace

// A dead fighter counts as out of play until ReliveAction, even while he climbs back in and the
// pause is already over.
bool GameManager::isInPlay() const {
    return !isPause_ && outcome_ == Outcome::Open && hero_->getAlive();
}

void GameManager::checkCollisions() {
    std::vector<MyContact>& contacts = contactListener_.getContacts();
    logDebug("check collisions 1");
    if (!isInPlay()) return contacts.clear();
    logDebug("check collisions 2");

    // Sifted before any is applied, so that a bullet that meets two enemies at once hurts both.
    std::erase_if(contacts, isStale);
    // The state is tested again before each contact, because the one before may have paused the
    // battle or killed the fighter. The iterator moves on before the contact is applied, so on a
    // pause it marks the first one not yet used: if the second of five pauses, two are erased and
    // three stay. If the second kills the fighter instead, there is no pause yet and all five go.
    auto next = contacts.begin();
    while (next != contacts.end() && isInPlay()) applyContact(*next++);
    // When a hit has paused the battle, the other contacts wait for it to go on.
    contacts.erase(contacts.begin(), isPause_ ? next : contacts.end());
}

// Each pair is tested in one order only, such as Hero before EnemyBullet but EnemyBullet before
// FreightPlane, so contacts must arrive sorted that way. A pair not named here has no effect. The
// casts are unchecked and rely on the category matching the actor's class.
void GameManager::applyContact(const MyContact& contact) {
    const auto is = [&](Category first, Category second) {
        return contact.first.category == first && contact.second.category == second;
    };
    Node& first = *contact.first.actor;
    Node& second = *contact.second.actor;

    if (is(Category::Enemy, Category::HeroBullet)) {
        bulletHitsEnemy(static_cast<Bullet&>(second), static_cast<Enemy&>(first));
    } else if (is(Category::Enemy, Category::WeaponBullet)) {
        weaponHitsEnemy(static_cast<WeaponBullet&>(second), static_cast<Enemy&>(first));
    } else if (is(Category::Enemy, Category::Hero)) {
        enemyRamsHero(static_cast<Enemy&>(first));
    } else if (is(Category::Enemy, Category::FreightPlane)) {
        enemyRamsEscort(static_cast<Enemy&>(first));
    } else if (is(Category::Hero, Category::EnemyBullet)) {
        bulletHitsHero(static_cast<Bullet&>(second));
    } else if (is(Category::EnemyBullet, Category::FreightPlane)) {
        bulletHitsEscort(static_cast<Bullet&>(first));
    }
}

// A bullet that reaches an enemy already dead is not spent. If two bullets meet an enemy that the
// first one kills, the second is not retired and can still hit something else.
void GameManager::bulletHitsEnemy(Bullet& bullet, Enemy& enemy) {
    if (isDead(enemy)) return logDebug("check collisions 4");
    retire(bullet);
    enemy.hurt(withBonus(bullet.getBulletData().damage, bonusOf(bullet.getBulletMark())));
    upperEffectManager_->playBulletHitEffect(bullet.getBulletData(), bullet.getPosition());
    if (isDead(enemy)) handleKill(enemy);
}

// A weapon bullet that recycles itself passes through enemies. It remembers the last one it hurt,
// so lasting contact with that enemy counts once, but hitting A, then B, then A again hurts A
// twice. Other weapon bullets are hidden at their first hit.
void GameManager::weaponHitsEnemy(WeaponBullet& bullet, Enemy& enemy) {
    if (isDead(enemy)) return;
    if (!bullet.getSelfRecycle()) {
        bullet.setVisible(false);
    } else if (bullet.getHitTarget() == &enemy) {
        return;
    } else {
        bullet.setHitTarget(&enemy);
    }
    if (bullet.getHitAnimation() != kNoResource) {
        upperEffectManager_->playBulletHitEffect1(bullet.getHitAnimation(), bullet.getPosition());
    }
    enemy.hurt(withBonus(bullet.getDamage(), UserData::getInstance()->weaponDamageFactor));
    // Goes straight to scoreKill, so a kill by a weapon does not make the gold plane check that
    // handleKill does.
    if (isDead(enemy)) scoreKill(enemy);
}

void GameManager::bulletHitsHero(Bullet& bullet) {
    logDebug("Hero hurt.");
    retire(bullet);
    hero_->hurt(bullet.getBulletData().damage);
}

// Both sides are hurt by amounts from the enemy's own wave data, with no bonus factor. Nothing is
// scored here if the ram finishes the enemy.
void GameManager::enemyRamsHero(Enemy& enemy) {
    logDebug("Hero hurt.");
    enemy.hurt(enemy.getWaveData().collisionSelfDamage);
    hero_->hurt(enemy.getWaveData().collisionDamage);
}

void GameManager::bulletHitsEscort(Bullet& bullet) {
    retire(bullet);
    lowerEffectManager_->playBulletClearEffect(bullet.getPosition());
    hurtEscort(bullet.getBulletData().damage);
}

// The enemy takes the freight plane's damage value, while the plane takes the enemy's collision
// damage. A kill made this way shows the explosion but adds no score.
void GameManager::enemyRamsEscort(Enemy& enemy) {
    enemy.hurt(freightPlane_->getDamage());
    if (isDead(enemy)) lowerEffectManager_->playEnemyDeathEffect(&enemy);
    hurtEscort(enemy.getWaveData().collisionDamage);
}

// Lasers do not pass through the contact list, so this makes its own test that the battle is in
// play. An enemy laser may strike whatever plane it is given; with another mark the target must be
// an Enemy, as the cast is unchecked.
void GameManager::laserHurt(AirPlane* target, LaserMark mark, const BulletData& laser, Vec2 point) {
    if (!isInPlay()) return;
    if (mark == LASER_ENEMY) return target->hurt(laser.damage);

    // Our lasers are cast at nothing but enemies.
    Enemy& enemy = static_cast<Enemy&>(*target);
    if (isDead(enemy)) return;
    enemy.hurt(withBonus(laser.damage, bonusOf(mark == LASER_HERO ? MARK_HERO : MARK_WINGMAN)));
    if (mark == LASER_WINGMAN) upperEffectManager_->playBulletHitEffect1(effect::kWingmanLaserHit, point);
    if (isDead(enemy)) handleKill(enemy);
}

void GameManager::handleKill(Enemy& enemy) {
    checkIfGoldPlaneThenEnterDiamondScene(&enemy);
    scoreKill(enemy);
}

// Boosting counts the score twice, so 300 becomes 600. The doubling goes through saturatingAdd,
// since a plain sum of a very large score could overflow the int.
void GameManager::scoreKill(Enemy& enemy) {
    lowerEffectManager_->playEnemyDeathEffect(&enemy);
    const int score = enemy.getWaveData().score;
    gameLayer_->addScore(hero_->getBoosting() ? saturatingAdd(score, score) : score);
}

}  // namespace zorvanta
