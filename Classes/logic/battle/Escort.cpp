// The levels in which a freight plane has to be brought through.

#include "actors/heroes/FreightPlane.h"
#include "data/DataCenter.h"
#include "engine/scene/Director.h"
#include "logic/EffectManager.h"
#include "logic/GameManager.h"
#include "logic/battle/ZOrder.h"
#include "ui/battle/UIGameLayer.h"
#include "utils/StringHelper.h"

namespace zorvanta {
namespace {

constexpr float kStartX = 200;

}  // namespace

// Without a campaign level that has a protect mission, freightPlane_ is left alone, and startGame
// and winCallBack test it for null.
void GameManager::addEscort() {
    const DataCenter& data = *DataCenter::getInstance();
    const std::optional<int> level = campaignLevel();
    if (!level || !data.isHaveProtectMission(*level)) return;

    freightPlane_ = addChild(FreightPlane::create(phyWorld_), battle_z::kEscort);
    freightPlane_->initHP(
        StringHelper::toInt(data.getLevelMissionDataByLevelAndType(*level, MissionType::Protect).extra));
    // Starts half a screen below the bottom edge. With a visible height of 1000 that is y = -500,
    // and the climb of 650 in startGame brings it to 150.
    freightPlane_->setPosition({kStartX, -visibleSize().height / 2});
    gameLayer_->showFreightPlaneBloodBar(true);
}

void GameManager::hurtEscort(int damage) {
    freightPlane_->hurt(damage);
    // At least 1, so the division below cannot be by zero. With 30 of 120 points left the bar
    // shows 25 percent.
    const auto full = static_cast<float>(std::max(freightPlane_->getOriginHP(), 1));
    gameLayer_->updateFreightPlaneBloodPercent(static_cast<float>(freightPlane_->getCurrHP()) * 100 / full);
    if (freightPlane_->getCurrHP() < 1) {
        protectMissionExplosion();
    } else {
        protectHalfHealthTip();
    }
}

void GameManager::protectHalfHealthTip() {
    if (!freightPlane_->getPlayedHalfAnimation() || freightPlane_->getShowHalfHealthTip()) return;
    // Set before the story is looked up, so this runs once per plane even in a level that has no
    // such story.
    freightPlane_->setShowHalfHealthTip(true);
    if (!hasStory(StoryType::ProtectHalfHealth)) return;
    pauseGame();
    tellStory(Director::instance().runningScene(), StoryType::ProtectHalfHealth, [this] { resumeGame(); });
}

// The pause is final, because resumeGame returns early once the outcome is EscortLost. The story's
// end leads to protectMissionFailed instead.
void GameManager::protectMissionExplosion() {
    outcome_ = Outcome::EscortLost;
    pauseGame();
    upperEffectManager_->playProtectMissionFailedEffect(freightPlane_->getPosition());
    freightPlane_->setVisible(false);
    tellStory(this, StoryType::ProtectFail, [this] { protectMissionFailed(); });
}

}  // namespace zorvanta
