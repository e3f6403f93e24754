/*
 * Builds the player's fighter from its record and runs its health, protection, shield and weapon
 * level. One countdown serves both kinds of protection: a hit or a shield sets it, updateTimers
 * lowers it, and hurt takes no health until it has run out. The guarding flag tells the two apart,
 * so only a shield blinks and reports its end. The battle hears of hits, of the shield's end and
 * of a weapon change after a rage through the handler, which may be null.
 */
#include "actors/heroes/Hero.h"

#include <algorithm>

#include "actors/enemies/Enemy.h"
#include "actors/heroes/HeroKinds.h"
#include "data/DataCenter.h"
#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "logic/EnemyManager.h"
#include "logic/UserData.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"
#include "utils/Shake.h"

namespace zorvanta {
namespace {

// Both armatures have one movement, of their own name.
constexpr const char* kShield = "hudun";
constexpr const char* kCentreDot = "yuandian";
constexpr int kPlaneZ = 5;
constexpr int kAbovePlaneZ = 10;

constexpr float kBodyRadius = 8;
constexpr float kSecondsSafeAfterHit = 1.5f;
constexpr float kShieldBlinkSeconds = 1;
constexpr int kShieldBlinks = 6;
constexpr float kShakeSeconds = 0.18f;
constexpr float kShakeStrength = 6;
constexpr float kAimRange = 800;

}  // namespace

Ref<Hero> Hero::createHero(PairInt key, BulletManager* pool, b2World* world) {
    const auto* record = DataCenter::getInstance()->getHeroDatas().lookUp(key);
    return record ? createHero(*record, pool, world) : nullptr;
}

Ref<Hero> Hero::createHero(const HeroData& data, BulletManager* pool, b2World* world) {
    switch (data.id) {
        case 1: return make<Hero1>(data, pool, world);
        case 2: return make<Hero2>(data, pool, world);
        case 3: return make<Hero3>(data, pool, world);
        case 4: return make<Hero4>(data, pool, world);
        default: return make<HeroPL>(data, pool, world);
    }
}

// Runs after construction because mountGuns is virtual and gives each kind its own guns. A missing
// picture does not make it fail.
bool Hero::init() {
    mountGuns();
    // The shield is made when it is first raised, which must not wait for a file.
    if (world_) ArmatureHelper::load(folder::kAnimates, kShield);
    setHp(heroData_.getUpgradedHp());
    planeNode_ = addChild(Node::create(), kPlaneZ);
    addPlaneArmature(*planeNode_, heroData_.aniName, kPlaneZ);
    if (const Ref<Armature> dot = ArmatureHelper::createArmature(folder::kAnimates, kCentreDot)) {
        planeNode_->addChild(dot, kAbovePlaneZ)->play(kCentreDot);
    }
    return true;
}

void Hero::createBody() {
    if (body_.create(world_, *this, Category::Hero)) body_.addCircle(kBodyRadius);
}

void Hero::setPosition(Vec2 position) {
    Node::setPosition(position);
    body_.moveTo(position);
}

// Health stops at 0: 30 damage to 20 health leaves 0. The protection is set before the handler is
// told, so a shield raised from within heroHurt keeps its own time. Without a handler a hit starts
// no protection.
void Hero::hurt(int damage) {
    if (getProtected()) return;
    setHp(std::max(getHp() - damage, 0));
    if (!handler_) return;
    protectSeconds_ = kSecondsSafeAfterHit;
    handler_->heroHurt();
}

void Hero::addHealth(int percent) {
    const int full = heroData_.getUpgradedHp();
    // The double keeps the fraction until the sum is cut: 15 percent of 250 on top of 100 gives
    // 137.5, so 137.
    const int healed = static_cast<int>(getHp() + percent * static_cast<double>(full) / 100);
    setHp(std::max(std::min(healed, full), 0));
    logDebug("hero curr hp = %d", getHp());
}

void Hero::shakeAction() {
    planeNode_->stopAllActions();
    planeNode_->runAction(Shake::create(kShakeSeconds, kShakeStrength));
}

void Hero::updateTimers(float dt) {
    if (getProtected()) protectSeconds_ -= dt;
    // The countdown comes first, so a shield ends in the same update in which its time runs out.
    // One raised for a second or less blinks from its first update.
    if (guarding_ && !getProtected()) {
        guardTimesup();
    } else if (guarding_ && protectSeconds_ <= kShieldBlinkSeconds) {
        guardBlink();
    }
    FriendlyPlane::updateTimers(dt);
}

void Hero::addGuard(float seconds) {
    guarding_ = true;
    guardBlink_ = false;
    protectSeconds_ = seconds;
    if (!shieldArmature_) {
        shieldArmature_ = addChild(ArmatureHelper::createArmature(folder::kAnimates, kShield), kAbovePlaneZ);
    }
    if (!shieldArmature_) return;
    shieldArmature_->stopAllActions();
    shieldArmature_->play(kShield);
    // The blink may have been stopped while the shield was hidden, so it has to be shown again.
    shieldArmature_->setVisible(true);
}

void Hero::guardBlink() {
    // updateTimers calls this in each update of the last second; the exchange lets only the first
    // call start the blink.
    if (std::exchange(guardBlink_, true) || !shieldArmature_) return;
    shieldArmature_->runAction(act::forever(act::blink(kShieldBlinkSeconds, kShieldBlinks)));
}

void Hero::guardTimesup() {
    guarding_ = false;
    if (shieldArmature_) {
        shieldArmature_->stopAllActions();
        shieldArmature_->stop();
        shieldArmature_->setVisible(false);
    }
    if (handler_) handler_->guardOver();
}

void Hero::addWeaponLevel(int delta) {
    // The level is stored first because setCurrWeaponLevel ignores a lower one during a rage. The
    // call is virtual, so Hero1 also resets its launchers here.
    currWeaponLevel_ = clampLevel(currWeaponLevel_ + delta);
    setCurrWeaponLevel(currWeaponLevel_);
}

void Hero::changeWeapon(int level) {
    currWeaponLevel_ = level;
    FriendlyPlane::changeWeapon(level);
}

float Hero::rageSeconds() const {
    return UserData::getInstance()->angryTime;
}

void Hero::boostShootCounter() {
    if (isReadyScene_) return;
    // Goes through the override above, so the stored level drops to 3 together with the guns.
    changeWeapon(kLevelAfterRage);
    if (handler_) handler_->changeWeaponLevel(kLevelAfterRage);
}

Vec2 Hero::directionToNearestEnemy() const {
    Vec2 way = kUp;
    if (!getEnemyManager()) return way;
    // Distances stay squared, so no root is needed to compare them. An enemy at offset (300, 400)
    // gives 250000, below 640000, and the aim becomes (0.6, 0.8). One exactly 800 away is out of
    // range.
    float nearest = kAimRange * kAimRange;
    for (const Enemy* enemy : getEnemyManager()->getCurrEnemys()) {
        const Vec2 offset = enemy->getPosition() - getPosition();
        if (lengthSquared(offset) >= nearest) continue;
        nearest = std::trunc(lengthSquared(offset));
        way = offset;
    }
    return normalized(way);
}

}  // namespace zorvanta
