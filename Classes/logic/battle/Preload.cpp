#include "logic/battle/Preload.h"

#include "actors/bullets/Bullet.h"
#include "actors/launchers/LaserLauncher.h"
#include "data/DataCenter.h"
#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "logic/EffectNames.h"
#include "logic/UserData.h"
#include "ui/LayoutLayer.h"
#include "ui/battle/Story.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

/// Those that the loading scene does not fetch.
constexpr const char* kSounds[] = {sound::kStart, sound::kHurt, sound::kMissileWarning, sound::kUseNuke,
                                   sound::kShieldLost};

void loadEffect(const std::string& name) {
    if (name != kNoResource) ArmatureHelper::load(folder::kAnimates, name);
}

void loadSound(const std::string& name) {
    Audio::instance().preloadEffect(UserData::soundFile(name));
}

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

/// These two are told while the battle runs.
void preloadStories(const DataCenter& data, int level) {
    for (const StoryType type : {StoryType::Boss, StoryType::End}) {
        if (data.isHaveStory(level, type)) Story::preload(data.getStoryDataByLevelAndType(level, type));
    }
}

}  // namespace

void preloadBattle(std::optional<int> campaignLevel) {
    const DataCenter& data = *DataCenter::getInstance();
    for (const char* name : effect::kAll) loadEffect(name);
    for (const auto& [id, item] : data.getItemDatas()) {
        if (item.type != ITEM_DIAMOND) loadEffect(item.aniName);
    }
    TextureCache::instance().load(effect::kGuardRingPicture);
    loadGameLayout("EnemyBloodBar");
    for (const char* name : kSounds) loadSound(name);
    preloadGuns(data);
    if (campaignLevel) preloadStories(data, *campaignLevel);
}

}  // namespace zorvanta
