/*
 * Shakes the backdrop of a battle and swaps its map during play. A change is a chain of steps: a
 * timer requests one armature per tick, then the picture and layouts of the next map are
 * requested, and each finished load lowers one of two counters. When both stand at zero the map is
 * shown, and the caller's callback follows after a pause.
 */
#include "logic/MapLayer.h"

#include "data/DataCenter.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Layout.h"
#include "logic/UserData.h"
#include "utils/ResourceNames.h"
#include "utils/Shake.h"

namespace zorvanta {
namespace {

constexpr float kShakeSeconds = 0.18f;
constexpr Vec2 kShakeStrength{5, 2};

constexpr char kLoadTimer[] = "loadAni";
constexpr float kLoadInterval = 1.0f / 60;
constexpr char kCalmTimer[] = "calm";
/// The new map shows for this long before its waves come.
constexpr float kCalmSeconds = 2;

}  // namespace

void MapLayer::shakeAction() {
    // Ends a shake that is still running, so that quick blasts do not add up. A cross-fade goes
    // on, since it runs on the pictures and not on this node.
    ground().stopAllActions();
    ground().runAction(Shake::create(kShakeSeconds, kShakeStrength.x, kShakeStrength.y));
}

void MapLayer::preloadChange(const MapData& map) {
    for (const std::string& layout : {map.midLayer, map.fgLayer}) {
        if (layout != kNoResource) readLayout(pathOf(layout));
    }
    if (map.sound != kNoResource) Audio::instance().preloadMusic(UserData::soundFile(map.sound));
}

void MapLayer::startChangeMap(int level, std::function<void()> callback) {
    DataCenter& data = *DataCenter::getInstance();
    changeCallback_ = std::move(callback);
    nextMap_ = data.getLevelMapDatas().at(level);
    // Counted now, because `loadAni` empties the set as it goes.
    armaturesMissing_ = data.getLevelLoadAniDatas().size();
    // The one is the backdrop; `loadNextMap` adds each layout, so a map with both reaches 3.
    // Starting above zero also keeps the change open when the armatures arrive before the map's
    // files have been requested.
    mapFilesMissing_ = 1;
    schedule(kLoadTimer, kLoadInterval, [this] { loadAni(); });
}

void MapLayer::loadAni() {
    std::set<std::string>& files = DataCenter::getInstance()->getLevelLoadAniDatas();
    if (files.empty()) {
        unschedule(kLoadTimer);
        return loadNextMap();
    }
    // Takes the name out of `DataCenter`'s own set. With three files, ticks one to three request
    // them and the fourth stops the timer.
    ArmatureDataManager::instance().loadInBackground(files.extract(files.begin()).value(),
                                                     whileAlive(this, [this] { JsonAsyncCallback(); }));
}

void MapLayer::loadNextMap() {
    const auto loaded = whileAlive(this, [this](auto...) { imageAsyncCallback(); });
    TextureCache::instance().loadInBackground(pathOf(nextMap_.bgImage), loaded);
    for (const std::string& layout : {nextMap_.midLayer, nextMap_.fgLayer}) {
        if (layout == kNoResource) continue;
        ++mapFilesMissing_;
        preloadLayout(pathOf(layout), loaded);
    }
}

void MapLayer::JsonAsyncCallback() {
    --armaturesMissing_;
    checkLoadDone();
}

void MapLayer::imageAsyncCallback() {
    --mapFilesMissing_;
    checkLoadDone();
}

// Armatures and map files may finish in either order, so both callbacks ask here.
void MapLayer::checkLoadDone() {
    if (armaturesMissing_ > 0 || mapFilesMissing_ > 0) return;
    loadData(nextMap_);
    scheduleOnce(kCalmTimer, kCalmSeconds, [this] { scheduleLoadMap(); });
}

}  // namespace zorvanta
