// What the player gains in a battle: pick-ups, the N-bomb and the shield.

#include "actors/heroes/Hero.h"
#include "actors/heroes/Wingman.h"
#include "actors/weapons/Weapon.h"
#include "engine/render/Sprite.h"
#include "logic/BulletManager.h"
#include "logic/EffectManager.h"
#include "logic/EffectNames.h"
#include "logic/EnemyManager.h"
#include "logic/GameManager.h"
#include "logic/MapLayer.h"
#include "logic/UserData.h"
#include "logic/battle/ZOrder.h"
#include "ui/battle/UIGameLayer.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr Vec2 kAboveHero{0, 30};
constexpr Vec2 kAboveCenter{0, 50};

// The ring that sweeps the enemies' bullets away when a shield runs out.
constexpr float kRingRadius = 42;
// Growing from scale 1 to 20 at 40 a second takes just under half a second, and the last radius is
// 20 * 42 = 840.
constexpr float kRingScalePerSecond = 40;
constexpr float kRingLastScale = 20;

}  // namespace

void GameManager::addWeaponLevel(int levels, const std::string& /*wordAniName*/, Vec2 /*position*/) {
    // Read before the level changes, so the power-max sound marks the moment rage begins and is
    // not repeated by later pick-ups. The rage effect is shown each time.
    const bool wasRaging = hero_->getBoosting();
    hero_->addWeaponLevel(levels);
    const int level = hero_->getCurrWeaponLevel();
    changeWeaponLevel(level);

    if (level < kRageLevel) {
        playSound(sound::kPickUpPower);
        lowerEffectManager_->playBombEffect(effect::kPowerUp, hero_->getPosition() + kAboveHero);
    } else {
        if (!wasRaging) playSound(sound::kPowerMax);
        lowerEffectManager_->playBombEffect(effect::kRage, visibleCenter() + kAboveCenter);
    }
}

// The fighter keeps his own level, and this passes it on to the wingman and the weapon where there
// are any.
void GameManager::changeWeaponLevel(int level) {
    if (wingman_) wingman_->setCurrWeaponLevel(level);
    if (weapon_) weapon_->changeWeaponLevel(level);
}

// The value goes to the score as it is, without the doubling that scoreKill gives while boosting.
void GameManager::addDiamond(int value) {
    gameLayer_->addScore(value);
    playSound(sound::kPickUpDiamond);
}

void GameManager::addHealth(int percent) {
    playSound(sound::kPickUpHealth);
    hero_->addHealth(percent);
    updateHealthBar();
    lowerEffectManager_->playBombEffect(effect::kRepair, hero_->getPosition() + kAboveHero);
}

void GameManager::addGuard(float seconds) {
    playSound(sound::kPickUpShield);
    hero_->addGuard(seconds);
}

void GameManager::addGold(int value) {
    gameLayer_->addGold(value);
}

void GameManager::useNuke() {
    mapLayer_->shakeAction();
    playSound(sound::kUseNuke);
    lowerEffectManager_->playBiShaEffect();
    enemyManager_->nukeEnemy();
    bulletManager_->clearAllBulletAndTurnToDiamonds();
    passButtonStep(GuideMark::UseNuke, GuideMark::NukeUsed);
}

// Uses the same path as a shield pick-up, including its sound, and adds the countdown in the
// interface.
void GameManager::useGuard() {
    addGuard(UserData::getInstance()->guardTime);
    gameLayer_->startGuardCount();
    passButtonStep(GuideMark::UseGuard, GuideMark::GuardUsed);
}

// The ring is made at the first use and kept for later ones. If the picture cannot be had,
// guardRing_ stays null and there is no sweep. The ring stays where the shield ran out and does
// not follow the fighter.
void GameManager::guardOver() {
    playSound(sound::kShieldLost);
    if (!guardRing_) guardRing_ = addChild(Sprite::create(effect::kGuardRingPicture), battle_z::kGuardRing);
    if (!guardRing_) return;
    guardRing_->setVisible(true);
    guardRing_->setPosition(hero_->getPosition());
}

// Being visible is what marks a sweep as running. Each step widens the ring and clears the bullets
// inside: 0.05 seconds from scale 1 gives scale 3 and radius 126. Clearing comes before the test
// for the end, so the widest ring still counts.
void GameManager::guardScaling(float elapsed) {
    if (!guardRing_ || !guardRing_->isVisible()) return;
    const float scale = guardRing_->getScale().x + elapsed * kRingScalePerSecond;
    guardRing_->setScale(scale);
    bulletManager_->clearBulletByRing(guardRing_->getPosition(), scale * kRingRadius);
    if (scale < kRingLastScale) return;
    guardRing_->setVisible(false);
    // Back to 1 for the next shield, as guardOver does not set the scale.
    guardRing_->setScale(1);
}

}  // namespace zorvanta
