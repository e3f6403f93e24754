// How a battle ends, or nearly does: the win, the fighter's death, reviving and giving up.

#include "actors/heroes/FreightPlane.h"
#include "actors/heroes/Hero.h"
#include "actors/heroes/Wingman.h"
#include "actors/weapons/Weapon.h"
#include "engine/actions/Actions.h"
#include "logic/ControlLayer.h"
#include "logic/EffectManager.h"
#include "logic/GameManager.h"
#include "logic/ItemManager.h"
#include "logic/MapLayer.h"
#include "logic/UserData.h"
#include "logic/battle/ZOrder.h"
#include "platform/UmengHelper.h"
#include "ui/battle/UIGameLayer.h"
#include "ui/battle/UIGameOverLayer.h"
#include "ui/battle/UIResurrectionLayer.h"
#include "ui/battle/UIWinLayer.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

/// After a win, for the pick-ups to reach the fighter.
constexpr float kCollectSeconds = 2;
constexpr float kFlyOffSeconds = 1;
constexpr Vec2 kFlyOff{0, 800};
constexpr float kEscortLeaveSeconds = 2;
// 900 units in two seconds is 450 a second. The move lasts as long as kCollectSeconds, so the
// escort leaves while the pick-ups come in.
constexpr Vec2 kEscortLeave{0, 900};

/// From the fighter's explosion to the revive dialog.
constexpr float kDeathSeconds = 2;
// Lets deadLine find a dialog that is still up and replace it.
constexpr int kReviveDialogTag = 100;
constexpr float kReviveShieldSeconds = 5;
constexpr float kReviveSeconds = 0.5f;
constexpr float kReviveHeight = 180;

}  // namespace

// Must run once per battle: controlLayer_ is emptied as the layer is removed, and a second call
// would go through a null pointer. Both callers make sure of this by returning early unless the
// outcome is still Open. Once the outcome is set, isInPlay is false and neither contacts nor
// lasers hurt.
void GameManager::endBattle(Outcome outcome) {
    outcome_ = outcome;
    updateFire();
    clearAllBullets();
    std::exchange(controlLayer_, nullptr)->removeFromParent();
    gameLayer_->gameEnd();
}

void GameManager::winCallBack() {
    if (outcome_ != Outcome::Open) return;
    endBattle(Outcome::Won);
    itemManager_->getAllItems();
    runLater(kCollectSeconds, [this] { waitForGetAllItems(); });
    if (const std::optional<int> level = campaignLevel())
        UmengHelper::finishLevel(UmengHelper::levelName(*level));
    if (freightPlane_) {
        // The escort has been on an unending movement since startGame. Without the stop, that
        // would go on alongside the flight off the screen.
        freightPlane_->stopAllActions();
        freightPlane_->runAction(act::moveBy(kEscortLeaveSeconds, kEscortLeave));
    }
}

// Each step starts the next: the closing story ends, the fighter flies up 800 units in one second,
// and then the win screen opens.
void GameManager::waitForGetAllItems() {
    tellStory(this, StoryType::End, [this] {
        hero_->runAction(
            act::sequence({act::moveBy(kFlyOffSeconds, kFlyOff), act::call([this] { showWinLayer(); })}));
    });
}

void GameManager::showWinLayer() {
    showResults();
    addChild(UIWinLayer::create(), battle_z::kWinScreen);
}

// Shared by the win and by giving up an endless or ladder run. The caller adds its own screen on
// top afterwards.
void GameManager::showResults() {
    pauseGame();
    setPlanesVisible(false);
    gameLayer_->setVisible(false);
    gameLayer_->calculateScore();
}

// The wingman and the weapon are optional, the fighter is not. Hiding the fighter also makes
// isStale drop contacts with him.
void GameManager::setPlanesVisible(bool visible) {
    hero_->setVisible(visible);
    if (wingman_) wingman_->setVisible(visible);
    if (weapon_) weapon_->setVisible(visible);
}

void GameManager::heroHurt() {
    UserData& user = *UserData::getInstance();
    playSound(sound::kHurt);
    mapLayer_->shakeAction();
    hero_->shakeAction();
    user.vibrationPlay();
    // The level is read back from the fighter instead of being worked out here, so wingman and
    // weapon match whatever he made of the -1.
    hero_->addWeaponLevel(-1);
    changeWeaponLevel(hero_->getCurrWeaponLevel());

    // A pupil loses only firepower.
    if (!user.isGuideFinished()) return;
    gameLayer_->showHurtEffect();
    updateHealthBar();
    if (hero_->getHp() <= 0) heroDead();
}

// The alive flag keeps further hits from starting a second explosion and a second timer. The
// battle is not paused yet, so the explosion and the dropped items can play out for two seconds
// before deadLine stops everything.
void GameManager::heroDead() {
    if (!hero_->getAlive() || outcome_ != Outcome::Open) return;
    hero_->setAlive(false);
    updateFire();
    setPlanesVisible(false);
    lowerEffectManager_->playHeroDeathEffect(hero_);
    itemManager_->createHeroDeathFallItems(hero_);
    runLater(kDeathSeconds, [this] { deadLine(); });
}

void GameManager::deadLine() {
    if (Node* earlier = getChildByTag(kReviveDialogTag)) earlier->removeFromParent();
    pauseGame();
    if (auto* dialog = addChild(UIResurrectionLayer::create(), battle_z::kDialog, kReviveDialogTag)) {
        dialog->setHandler(this);
    }
}

// The battle resumes before the fighter is alive again. During the half second in which he rises
// from the bottom edge to height 180, isInPlay stays false and no contact is applied. ReliveAction
// ends that state.
void GameManager::heroRelive() {
    hero_->addGuard(kReviveShieldSeconds);
    setPlanesVisible(true);
    resumeGame();

    const Vec2 bottomEdge{visibleCenter().x, 0};
    hero_->setPosition(bottomEdge);
    if (wingman_) wingman_->setPosition(bottomEdge);
    hero_->runAction(act::sequence(
        {act::moveTo(kReviveSeconds, {bottomEdge.x, kReviveHeight}), act::call([this] { ReliveAction(); })}));
}

// Health is refilled before the alive flag is set and before the bar is redrawn, so play never
// resumes with the old value.
void GameManager::ReliveAction() {
    hero_->setHp(hero_->getHeroData().getUpgradedHp());
    hero_->setAlive(true);
    updateFire();
    updateHealthBar();
    gameLayer_->checkShowTipAni();
}

// The user data is saved in every mode. Normal and Boss leave at once without results, and only
// Normal reports a failed level. Endless and Ladder stop the battle and show the score first.
void GameManager::heroCancelRelive() {
    if (outcome_ != Outcome::Open) return;
    UserData& user = *UserData::getInstance();
    user.saveData();
    switch (user.getGameMode()) {
        case GameMode::Normal:
            UmengHelper::failLevel(UmengHelper::levelName(user.getClickLevel()));
            [[fallthrough]];
        case GameMode::Boss:
            // Besides blocking a second call, this outcome makes resumeGame refuse to start the
            // battle again.
            outcome_ = Outcome::GivenUp;
            returnToFront();
            break;
        case GameMode::Endless:
        case GameMode::Ladder:
            endBattle(Outcome::GivenUp);
            showResults();
            addChild(UIGameOverLayer::create(), battle_z::kDialog);
            break;
        case GameMode::None: break;
    }
}

}  // namespace zorvanta
