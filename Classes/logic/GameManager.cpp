// The battle's frame, and the small steps that its rules share.

#include "logic/GameManager.h"

#include "actors/heroes/Hero.h"
#include "actors/heroes/Wingman.h"
#include "actors/weapons/Weapon.h"
#include "data/DataCenter.h"
#include "engine/actions/Actions.h"
#include "logic/ControlLayer.h"
#include "logic/EffectManager.h"
#include "logic/EnemyManager.h"
#include "logic/HeroBulletManager.h"
#include "logic/ItemManager.h"
#include "logic/MapLayer.h"
#include "logic/UserData.h"
#include "scene/LoadScene.h"
#include "ui/battle/Story.h"
#include "ui/battle/UIGameLayer.h"

namespace zorvanta {
namespace {

constexpr float kWingmanSpeed = 500;

/// The wingman hurries the more, the more frames it is behind.
float wingmanHaste(float framesBehind) {
    // Chosen so that the wingman never overshoots: 2.5 strides are taken only when more than 5 are
    // missing, and 3.5 only when more than 15 are.
    if (framesBehind > 15) return 3.5f;
    return framesBehind > 5 ? 2.5f : 1;
}

}  // namespace

GameManager::~GameManager() {
    // The next battle may have been built already.
    if (EnemyManager::getInstance() == enemyManager_) EnemyManager::removeInstance();
}

void GameManager::Update(float step) {
    mapLayer_->Update(step);
    // The map has had its step by now, even in a paused frame. The tutorial is asked before the
    // pause, so it runs in a paused battle too.
    if (runTutorial() || isPause_) return;
    // The contacts stem from the world's last step, so they are applied before the actors move on
    // or are taken back.
    checkCollisions();
    // A hit on the escort can pause the battle.
    if (isPause_) return;
    updateActors(step);
    if (wingman_) makeWingmanFollowHero(step);
    guardScaling(step);
    // Left to the end of the frame, when no actor is being updated. The exchange resets the flag,
    // so one request opens the scene once.
    if (std::exchange(diamondSceneDue_, false)) enterDiamondScene();
}

void GameManager::updateActors(float step) {
    hero_->Update(step);
    if (wingman_) wingman_->Update(step);
    if (weapon_) weapon_->Update(step);
    itemManager_->Update(step);
    if (controlLayer_) controlLayer_->Update(step);
    heroBulletManager_->Update(step);
    // Runs after the fighter, so the shield is measured from its new place, and before the
    // enemies, so a bullet fired in their update first moves in the next frame.
    bulletManager_->Update(step);
    enemyManager_->Update(step);
    lowerEffectManager_->Update(step);
    upperEffectManager_->Update(step);
    gameLayer_->Update(step);
}

void GameManager::makeWingmanFollowHero(float step) {
    const Vec2 way = hero_->getPosition() - wingman_->getPosition();
    const float distance = length(way);
    const float stride = step * kWingmanSpeed;
    // Snaps to the fighter within one stride, which prevents trembling around it and keeps a
    // distance of 0 away from normalized.
    if (distance <= stride) return wingman_->setPosition(hero_->getPosition());
    // A step of 0 would otherwise divide by zero in the haste below.
    if (stride <= 0) return;
    // With a step of 0.02 a stride is 10 units. From 120 units away the wingman is 12 strides
    // behind, so it covers 25 units in this frame.
    wingman_->setPosition(wingman_->getPosition() +
                          normalized(way) * stride * wingmanHaste(distance / stride));
}

bool GameManager::isHeroAlive() {
    return hero_->getAlive();
}

Node* GameManager::getHeroNode() {
    return hero_;
}

Node* GameManager::getWeaponTarget() {
    const auto& enemies = enemyManager_->getCurrEnemys();
    return enemies.empty() ? nullptr : enemies.back();
}

void GameManager::updateFire() {
    // Worked out anew from both conditions, so this has to be called whenever one of them changes.
    const auto state = isInPlay() && !bossTruce_ ? AirPlane::PLANE_FIGHT : AirPlane::PLANE_STOP;
    hero_->setPlaneState(state);
    if (wingman_) wingman_->setPlaneState(state);
    if (weapon_) weapon_->setPlaneState(state);
}

void GameManager::clearAllBullets() {
    bulletManager_->clearAllBullet();
    heroBulletManager_->clearAllBullet();
    if (weapon_) weapon_->clearAllBullet();
}

void GameManager::updateHealthBar() {
    const auto full = static_cast<float>(hero_->getHeroData().getUpgradedHp());
    // Reckoned in floats to keep the fraction: 50 of 80 gives 62.5.
    gameLayer_->updateBloodPercent(static_cast<float>(hero_->getHp()) * 100 / full);
}

void GameManager::runLater(float seconds, std::function<void()> callback) {
    runAction(act::sequence({act::delay(seconds), act::call(std::move(callback))}));
}

void GameManager::playSound(const char* name) {
    UserData::getInstance()->soundPlay(name);
}

std::optional<int> GameManager::campaignLevel() {
    const UserData& user = *UserData::getInstance();
    return user.getGameMode() == GameMode::Normal ? std::optional(user.getClickLevel()) : std::nullopt;
}

bool GameManager::hasStory(StoryType type) {
    const std::optional<int> level = campaignLevel();
    return level && DataCenter::getInstance()->isHaveStory(*level, type);
}

void GameManager::tellStory(Node* parent, StoryType type, const std::function<void()>& then) {
    // A story exists only with a campaign level, so the level below can be read without another
    // test.
    if (!hasStory(type)) return then();
    Story::show(parent, DataCenter::getInstance()->getStoryDataByLevelAndType(*campaignLevel(), type), then);
}

void GameManager::returnToFront() {
    LoadScene::goTo(SceneID::READY);
}

}  // namespace zorvanta
