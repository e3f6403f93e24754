/*
 * Loads what a battle will need into the caches before it starts, so that the fight does not stall
 * on files. preloadBattle drives the helpers and picks by campaign level, guide progress and game
 * mode. It reads the data centre's tables, so the level's waves must be in place before the call.
 * unloadBosses works the other way and frees boss armatures when an endless run changes its map.
 */
#include "logic/battle/Preload.h"

#include <algorithm>

#include "actors/bullets/Bullet.h"
#include "actors/launchers/LaserLauncher.h"
#include "data/DataCenter.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "logic/EffectNames.h"
#include "logic/MapLayer.h"
#include "logic/UserData.h"
#include "scene/DiamondScene.h"
#include "ui/LayoutLayer.h"
#include "ui/battle/Guider.h"
#include "ui/battle/Story.h"
#include "ui/battle/UIFightguide.h"
#include "ui/battle/UIGameOverLayer.h"
#include "ui/battle/UIPauseLayer.h"
#include "ui/battle/UIPropguide.h"
#include "ui/battle/UIResurrectionLayer.h"
#include "ui/battle/UIWinLayer.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

/// Those that the loading scene does not fetch.
constexpr const char* kSounds[] = {sound::kStart,   sound::kHurt,       sound::kMissileWarning,
                                   sound::kUseNuke, sound::kShieldLost, sound::kBack,
                                   sound::kWin,     sound::kStar};

// Skips the name that stands for no animation, so callers can pass data fields on unchecked.
void loadEffect(const std::string& name) {
    if (name != kNoResource) ArmatureHelper::load(folder::kAnimates, name);
}

void loadSound(const std::string& name) {
    Audio::instance().preloadEffect(UserData::soundFile(name));
}

// Covers the launchers in the whole data table, not just those this level uses. One whose bullet
// id is unknown still gets its sound loaded. Hit animations are fetched for hero bullets only,
// since bulletHitsHero and bulletHitsEscort do not play the one in the bullet's data.
void preloadGuns(const DataCenter& data) {
    for (const auto& [id, launcher] : data.getLauncherDatas()) {
        if (launcher.hasSound) loadSound(launcher.sound);
        const BulletData* bullet = data.getBulletDatas().lookUp(launcher.bulletId);
        if (!bullet) continue;
        if (launcher.type == LaserLauncher::kType) {
            LaserLauncher::preload(launcher, *bullet);
        } else if (bullet->type == BULLET_TYPE_HERO) {
            loadEffect(bullet->hitAniName);
        }
    }
}

void preloadStories(const DataCenter& data, int level) {
    using enum StoryType;
    // A level seldom needs all of these, so each type is looked up first and those without a story
    // are passed over.
    for (const StoryType type : {Start, End, Boss, ProtectStart, ProtectFail, ProtectHalfHealth}) {
        if (data.isHaveStory(level, type)) Story::preload(data.getStoryDataByLevelAndType(level, type));
    }
}

/// These do nothing until they are on stage. Making each once leaves its files in the caches.
void preloadDialogs(const UserData& user) {
    UIPauseLayer::create();
    UIResurrectionLayer::create();
    // The remaining layers belong to the guide, so a player who has finished it does not pay for
    // them.
    if (user.isGuideFinished()) return;
    UIFightguide::create();
    UIPropguide::create();
    make<Guider>();
}

void preloadEndlessRun(DataCenter& data, int stages) {
    data.preloadEndlessStages(stages);
    for (const auto& [level, map] : data.getLevelMapDatas()) MapLayer::preloadChange(map);
    // The screen that heroCancelRelive shows in the Endless and Ladder modes.
    UIGameOverLayer::create();
}

// One gold plane in one wave is enough, and an empty table gives false.
bool hasGoldPlane(const WaveTable& waves) {
    return std::ranges::any_of(
        waves, [](const auto& wave) { return std::ranges::any_of(wave.second, &WaveData::isGoldPlane); });
}

}  // namespace

void preloadBattle(std::optional<int> campaignLevel) {
    DataCenter& data = *DataCenter::getInstance();
    const UserData& user = *UserData::getInstance();
    for (const char* name : effect::kAll) loadEffect(name);
    for (const auto& [id, item] : data.getItemDatas()) {
        if (item.type != ITEM_DIAMOND) loadEffect(item.aniName);
    }
    TextureCache::instance().load(effect::kGuardRingPicture);
    loadGameLayout("EnemyBloodBar");
    for (const char* name : kSounds) loadSound(name);
    preloadGuns(data);
    // Without a campaign level there is no level number to look stories up by.
    if (campaignLevel) preloadStories(data, *campaignLevel);
    preloadDialogs(user);

    const bool endless = user.getGameMode() == GameMode::Endless || user.getGameMode() == GameMode::Ladder;
    if (endless) {
        preloadEndlessRun(data, user.getMaxLevel());
    } else {
        UIWinLayer::preload();
    }
    // An endless run loads further waves in changeMap, so the current table cannot rule out a gold
    // plane later. The bonus stage is therefore loaded regardless in those modes, and otherwise
    // only when the level has one.
    if (endless || hasGoldPlane(data.getLevelData())) DiamondScene::preload();
}

// changeMap calls this while the data centre still holds the old waves. After the next stage is
// loaded, the names of the old bosses could no longer be read from there.
void unloadBosses(const WaveTable& waves) {
    for (const auto& [number, spawns] : waves) {
        for (const WaveData& spawn : spawns) {
            if (spawn.moveType != MoveType::Boss) continue;
            ArmatureDataManager::instance().remove(ArmatureHelper::filePath(folder::kFlights, spawn.aniName));
        }
    }
}

}  // namespace zorvanta
