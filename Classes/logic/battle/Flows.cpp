// The course of a battle: its start, pauses, bosses, map changes and the way to the bonus stage.

#include "actors/heroes/FreightPlane.h"
#include "actors/heroes/Hero.h"
#include "data/DataCenter.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "logic/EffectManager.h"
#include "logic/EnemyManager.h"
#include "logic/GameManager.h"
#include "logic/MapLayer.h"
#include "logic/UserData.h"
#include "logic/battle/Preload.h"
#include "logic/battle/ZOrder.h"
#include "scene/DiamondScene.h"
#include "ui/battle/Guider.h"
#include "ui/battle/UIGameLayer.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr float kEscortClimbSeconds = 2;
constexpr Vec2 kEscortClimb{0, 650};
constexpr float kFlyInSeconds = 1;
constexpr Vec2 kFlyIn{0, 400};
/// From the boss's arrival until we fire again.
constexpr float kTruceSeconds = 1;
constexpr float kBonusTransitionSeconds = 1.5f;

}  // namespace

void GameManager::startGame() {
    if (!freightPlane_) return heroEnterGame();
    const auto arrived = [this] {
        freightPlane_->moveForever();
        heroEnterGame();
    };
    freightPlane_->runAction(
        act::sequence({act::moveBy(kEscortClimbSeconds, kEscortClimb), act::call(arrived)}));
}

void GameManager::heroEnterGame() {
    tellStory(this, StoryType::ProtectStart, [this] { flyHeroIn(); });
}

void GameManager::flyHeroIn() {
    playSound(sound::kStart);
    hero_->runAction(
        act::sequence({act::spawn({act::scaleTo(kFlyInSeconds, 1), act::moveBy(kFlyInSeconds, kFlyIn)}),
                       act::call([this] { resumeGame(); })}));
}

void GameManager::pauseGame() {
    if (std::exchange(isPause_, true)) return;
    UserData::getInstance()->setGamePause(true);
    hold_.holdActions([this](const Node& node) { return isOnField(node); });
    // Charges, transformations and warnings all set something off when they end.
    hold_.holdArmatures(*enemyManager_);
    hold_.holdArmatures(*upperEffectManager_);
    updateFire();
}

bool GameManager::isOnField(const Node& node) const {
    if (&node == this) return true;
    const Node* parent = node.getParent();
    if (parent != this) return parent && isOnField(*parent);
    // The backdrop goes on, and so does the interface: a story that was held would block the screen for good.
    return &node != mapLayer_ && node.getZOrder() < battle_z::kHud;
}

void GameManager::resumeGame() {
    if (!isPause_ || outcome_ == Outcome::EscortLost || outcome_ == Outcome::GivenUp) return;
    if (UserData::getInstance()->getGuideMark() == GuideMark::LevelStart) {
        Guider::showGuide(this, GuideMark::FightReady, whileAlive(this, [this] { resumeNow(); }));
    } else {
        resumeNow();
    }
}

void GameManager::resumeNow() {
    isPause_ = false;
    UserData::getInstance()->setGamePause(false);
    hold_.release();
    updateFire();
}

void GameManager::showBossWarning() {
    upperEffectManager_->showBossWarning();
    playSound(sound::kBossWarning);
    onBeforeBossAngar();
}

void GameManager::bossWarningCallBack() {
    tellStory(this, StoryType::Boss, [this] {
        enemyManager_->bossWarningEnd();
        runLater(kTruceSeconds, [this] { resumeShoot(); });
    });
}

void GameManager::onBeforeBossAngar() {
    bossTruce_ = true;
    updateFire();
    clearAllBullets();
}

void GameManager::onAfterBossAngar() {
    bossTruce_ = false;
    updateFire();
}

void GameManager::showBossBloodBar() {
    gameLayer_->showBossBloodBar(true);
}

void GameManager::updateBossBloodPercent(float percent) {
    gameLayer_->updateBossBloodPercent(percent);
}

void GameManager::showBombWarning(float x, const std::function<void()>& launch) {
    upperEffectManager_->showBombWarning(x, launch);
    playSound(sound::kMissileWarning);
}

bool GameManager::changingMap() const {
    return mapLayer_->isChanging();
}

void GameManager::changeMap(int from, int to, const std::function<void()>& done) {
    DataCenter& data = *DataCenter::getInstance();
    unloadBosses(data.getLevelData());
    data.loadEndlessLevelData(from, to);
    data.calculateCurrLevelDataAnimations();
    mapLayer_->startChangeMap(from, done);
}

void GameManager::checkIfGoldPlaneThenEnterDiamondScene(Enemy* enemy) {
    // It opens at the end of the frame: once for any number of gold planes, and not if the battle is lost.
    diamondSceneDue_ |= enemy->getWaveData().isGoldPlane();
}

void GameManager::enterDiamondScene() {
    Director::instance().pushScene(DiamondScene::createScene(),
                                   transition::tilesToBottomLeft(kBonusTransitionSeconds));
}

}  // namespace zorvanta
