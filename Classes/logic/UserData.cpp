/*
 * Sets up the profile and answers a few of its lookups. The constructor runs `initData`, which
 * gives the scheduler two callbacks for every frame; they hold a bare pointer to the profile, so
 * it must outlive them.
 */
#include "logic/UserData.h"

#include "data/DataCenter.h"
#include "engine/core/Random.h"
#include "engine/scene/Scheduler.h"
#include "platform/AndroidInterface.h"
#include "utils/StringHelper.h"

namespace zorvanta {
namespace {

/// The Chinese word for "none" in the GBK code page, which the server sends for a player without a name.
constexpr char kNoUsernameInGbk[] = "\xCE\xDE";
constexpr int kRandomNames = 1000000;
constexpr char kPopCodeKey[] = "Zorvanta_recommend_E";

}  // namespace

UserData* UserData::getInstance() {
    return &immortal<UserData>();
}

void UserData::initData() {
    username_ = kNoUsername;
    Scheduler::instance().everyFrame("energy", [this](float dt) { update(dt); });
    Scheduler::instance().everyFrame("profile notices", [this](float) { showNotices(); });
}

// A missing key reads as 0 and is not added, so what the player lacks needs no entry.
int UserData::valueAt(const IntMap& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}

void UserData::setUsername(const std::string& name) {
    if (!name.empty() && name != kNoUsername && name != kNoUsernameInGbk) username_ = name;
}

void UserData::setRandomName() {
    // The remainder keeps the number below a million; two players can still draw the same name.
    username_ = format("User%d", nextRandom() % kRandomNames);
}

const MapData& UserData::getCurrMapData() const {
    const DataCenter& data = *DataCenter::getInstance();
    if (gameMode_ == GameMode::Boss) return data.getBossLevelMapDatas().at(clickBossLevel_);
    // Outside the normal and boss modes the battle starts on the map of level 1, whatever level
    // was chosen.
    return data.getLevelMapDatas().at(gameMode_ == GameMode::Normal ? clickLevel_ : 1);
}

void UserData::initControlKeys() {
    const std::string value = AndroidInterface::getInstance()->getControlValue(kPopCodeKey);
    logDebug("key %s = %s", kPopCodeKey, value.c_str());
    popCode_ = StringHelper::toInt(value);
}

}  // namespace zorvanta
