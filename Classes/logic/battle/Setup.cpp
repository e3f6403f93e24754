// How a battle is put together.

#include <box2d/b2_world.h>

#include "actors/heroes/Hero.h"
#include "actors/heroes/Wingman.h"
#include "actors/weapons/Weapon.h"
#include "data/DataCenter.h"
#include "logic/ControlLayer.h"
#include "logic/EffectManager.h"
#include "logic/EnemyManager.h"
#include "logic/GameManager.h"
#include "logic/HeroBulletManager.h"
#include "logic/ItemManager.h"
#include "logic/MapLayer.h"
#include "logic/UserData.h"
#include "logic/battle/Preload.h"
#include "logic/battle/ZOrder.h"
#include "platform/UmengHelper.h"
#include "ui/battle/UIGameLayer.h"

namespace zorvanta {
namespace {

// Builds a battle in GameManager::init(): it readies the profile, preloads files, adds the layers
// and actors as children, links them to each other and leaves the game paused. The steps depend on
// their order, because later ones use pointers that earlier ones stored. The hero takes
// heroBulletManager_ from addLayers(), the equipment takes hero_, and addManagers() makes the last
// links between all of them.
constexpr int kFirstFighter = 1;
/// The fighter waits below the screen for its entry.
constexpr float kHeroStartY = -200;

/// The profile may name a fighter that this version does not have.
void chooseKnownFighter(UserData& user) {
    // addHero() looks up the same key without a check of its own, so this has to run before it.
    if (DataCenter::getInstance()->getHeroDatas().contains(user.getCurrHeroKey())) return;
    logWarning("there is no fighter %d; flying fighter %d", user.getCurrHeroId(), kFirstFighter);
    user.setCurrHeroId(kFirstFighter);
}

}  // namespace

bool GameManager::init() {
    UserData& user = *UserData::getInstance();
    chooseKnownFighter(user);
    user.setGamePause(false);
    user.calculateUpgradeValues();
    // Box2D keeps just the pointer, so contactListener_ must outlive every step of the world.
    phyWorld_->SetContactListener(&contactListener_);
    preloadBattle(campaignLevel());

    if (!addLayers()) return false;
    addHero();
    addEscort();
    if (const std::optional<int> level = campaignLevel())
        UmengHelper::startLevel(UmengHelper::levelName(*level));
    addEquipment();
    addManagers();
    pauseGame();
    return true;
}

bool GameManager::addLayers() {
    const UserData& user = *UserData::getInstance();
    mapLayer_ = addChild(MapLayer::create(), battle_z::kGround);
    mapLayer_->loadData(user.getCurrMapData());

    gameLayer_ = addChild(UIGameLayer::create(), battle_z::kHud);
    // Without the interface there is no battle: init() returns false before the hero, the
    // equipment and the managers are added.
    if (!gameLayer_) return false;
    gameLayer_->setHandler(this);
    // At this mark both buttons start disabled. runTutorial() enables the shield's at wave 9 and
    // the N-bomb's at wave 12, together with the gift.
    if (user.getGuideMark() == GuideMark::LevelStart) {
        gameLayer_->setGuardButtonEnable(false);
        gameLayer_->setNukeButtonEnable(false);
    }

    bulletManager_ = addChild(BulletManager::create(phyWorld_), battle_z::kEnemyBullets);
    heroBulletManager_ = addChild(HeroBulletManager::create(phyWorld_), battle_z::kHeroBullets);
    // Two managers of one kind, so that effects can lie on either side of the pick-ups: 35 is
    // below kItems at 50, 90 is above it. Both stay under enemy bullets at 95.
    lowerEffectManager_ = addChild(EffectManager::create(), battle_z::kLowerEffects);
    upperEffectManager_ = addChild(EffectManager::create(), battle_z::kUpperEffects);
    lowerEffectManager_->setHandler(this);
    upperEffectManager_->setHandler(this);
    return true;
}

void GameManager::addHero() {
    const HeroData& data =
        DataCenter::getInstance()->getHeroDataById(UserData::getInstance()->getCurrHeroKey());
    hero_ = addChild(Hero::createHero(data, heroBulletManager_, phyWorld_), battle_z::kHero);
    hero_->setHandler(this);
    hero_->setGameManager(this);
    hero_->setPosition({visibleCenter().x, kHeroStartY});
}

void GameManager::addEquipment() {
    const UserData& user = *UserData::getInstance();
    // An id of 0 means no wingman. The next test looks at the pointer instead, so a wingman that
    // was not made is skipped as well.
    if (user.getCurrWingmanId() != 0) {
        wingman_ = addChild(Wingman::createWingman(user.getCurrWingmanKey(), heroBulletManager_),
                            battle_z::kWingman);
    }
    if (wingman_) {
        wingman_->setMaxBaozouTimes(user.angryTime);
        wingman_->setPosition(hero_->getPosition());
        wingman_->setGameManager(this);
    }

    if (user.getCurrWeaponId() != 0) {
        weapon_ = addChild(Weapon::createWeapon(user.getCurrWeaponKey(), this), battle_z::kWeapon);
    }
    if (weapon_) {
        weapon_->setHero(hero_);
        weapon_->setB2World(phyWorld_);
    }
}

void GameManager::addManagers() {
    itemManager_ = addChild(ItemManager::create(), battle_z::kItems);
    itemManager_->setHandler(this);
    itemManager_->setHero(hero_);

    controlLayer_ = addChild(ControlLayer::create(), battle_z::kGround);
    controlLayer_->setHero(hero_);
    controlLayer_->setItemManager(itemManager_);

    // The enemies share kGround with the map, which addLayers() added earlier; that order puts the
    // map beneath them.
    enemyManager_ = addChild(EnemyManager::create(phyWorld_), battle_z::kGround);
    enemyManager_->setHero(hero_);
    enemyManager_->setBulletManager(bulletManager_);
    enemyManager_->setItemManager(itemManager_);
    enemyManager_->setHandler(this);
    enemyManager_->setGameManager(this);

    // The hero and the wingman were made before the enemy manager, so they can be told of it no
    // sooner than here.
    hero_->setEnemyManager(enemyManager_);
    if (wingman_) wingman_->setEnemyManager(enemyManager_);
    bulletManager_->setHero(hero_);
    bulletManager_->setItemManager(itemManager_);
    bulletManager_->setEffectManager(lowerEffectManager_);
}

}  // namespace zorvanta
