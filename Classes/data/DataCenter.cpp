/*
 * Fills the data tables and answers the lookups that need a combined key or more than one table.
 * `loadData` has to run before the lookups, and it works out the highest levels and the scale of
 * the bars from the tables it has just read. The waves go their own way: each level load replaces
 * them, endless stages come from the preloaded copies where there are any and from files
 * otherwise, and the list of animations is drawn from whatever waves are loaded at that moment.
 */
#include "data/DataCenter.h"

#include "data/loaders/Loaders.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"
#include "utils/Saturating.h"

namespace zorvanta {
namespace {

// The name comes from the table, so one loader class can serve several tables, as it does for both
// kinds of map.
template <class Loader, class Target>
void load(Target& table) {
    Loader(table, table.name()).loadData();
}

template <class Record>
void findMaxLevels(const Table<PairInt, Record>& records, Table<int, int>& maxLevels) {
    for (const auto& [key, record] : records) {
        // Records with the keys {2, 1}, {2, 3} and {2, 2} leave 3 as the highest level of id 2, in
        // whatever order they come.
        int& highest = maxLevels[key.first];
        highest = std::max(highest, key.second);
    }
}

/// Leaves room on a bar beyond the strongest fighter.
int withHeadroom(int value) {
    // Goes through 64 bits because 2,000,000,000 * 1.15 no longer fits an int, and casting such a
    // float straight to int is undefined. Fractions are cut: 101 becomes 116.
    return saturated(static_cast<std::int64_t>(static_cast<float>(value) * 1.15f));
}

template <class Type>
PairInt levelKey(int level, Type type) {
    return {level, static_cast<int>(type)};
}

WaveTable readWaves(const char* family, int level) {
    WaveTable waves;
    WaveDataLoader(waves, format("%s/Level%d", family, level)).loadData();
    return waves;
}

constexpr char kEndlessFamily[] = "endlessLevels";

}  // namespace

DataCenter* DataCenter::getInstance() {
    return &immortal<DataCenter>();
}

void DataCenter::loadData() {
    load<BulletDataLoader>(bulletDatas_);
    load<LauncherDataLoader>(launcherDatas_);
    load<PathDataLoader>(pathDatas_);
    load<WingmanDataLoader>(wingmanDatas_);
    load<WeaponDataLoader>(weaponDatas_);
    load<HeroDataLoader>(heroDatas_);
    load<PropDataLoader>(propeDatas_);
    load<ItemDataLoader>(itemDatas_);
    load<UpgradeDataLoader>(upgradeDatas_);
    load<MapDataLoader>(levelMapDatas_);
    load<MapDataLoader>(bossLevelMapDatas_);
    load<StoryDataLoader>(storyDatas_);
    load<LevelMissionDataLoader>(levelMissionDatas_);
    load<LevelStarDataLoader>(levelStarDatas_);
    load<LevelStarDataLoader>(bossLevelStarDatas_);

    findMaxLevels(wingmanDatas_, wingmanDataMaxLevels_);
    findMaxLevels(heroDatas_, heroDataMaxLevels_);
    findMaxLevels(upgradeDatas_, upgradeMaxLevels_);
    findMaxHeroData();
}

const HeroData* DataCenter::lookUpTopHeroData(int id) const {
    const int* level = heroDataMaxLevels_.lookUp(id);
    return level ? heroDatas_.lookUp({id, *level}) : nullptr;
}

void DataCenter::findMaxHeroData() {
    // Starting at 1 keeps the scale from being 0 when there are no fighters or their values are
    // all 0.
    int hp = 1;
    int damage = 1;
    for (const auto& [key, hero] : heroDatas_) {
        hp = std::max(hp, hero.hp);
        damage = std::max(damage, hero.damage);
    }
    maxHeroData_.initHp(withHeadroom(hp));
    maxHeroData_.damage = withHeadroom(damage);
}

bool DataCenter::isHaveStory(int level, StoryType type) const {
    return storyDatas_.contains(levelKey(level, type));
}

const std::vector<StoryData>& DataCenter::getStoryDataByLevelAndType(int level, StoryType type) const {
    // Ask `isHaveStory` first, since a missing key ends the program here.
    return storyDatas_.at(levelKey(level, type));
}

bool DataCenter::isHaveMission(int level, MissionType type) const {
    return levelMissionDatas_.contains(levelKey(level, type));
}

const LevelMissionData& DataCenter::getLevelMissionDataByLevelAndType(int level, MissionType type) const {
    return levelMissionDatas_.at(levelKey(level, type));
}

void DataCenter::loadLevelData(int level) {
    levelData_ = readWaves("levels", level);
}

void DataCenter::loadBossLevelData(int level) {
    levelData_ = readWaves("bossLevels", level);
}

void DataCenter::loadEndlessLevelData(int stage) {
    levelData_ = endlessStage(stage);
}

void DataCenter::loadEndlessLevelData(int first, int last) {
    levelData_.clear();
    // Where the stage before ended. That is its own last wave, even when a wave below 1 put it under an
    // earlier stage's.
    int shift = 0;
    // If the first stage has waves 1 to 10 and the second 1 to 8, the shift is 0 and then 10: the
    // second stage's waves become 11 to 18, and a third would begin at 19.
    for (int stage = first; stage <= last; ++stage) {
        WaveTable waves = endlessStage(stage);
        // An empty stage has no last wave to read, and leaves the shift as it was.
        if (waves.empty()) continue;
        const int lastNumber = waves.rbegin()->first;
        for (auto& [number, spawns] : waves) {
            const int waveId = saturatingAdd(shift, number);
            // Each spawn carries the number of its wave as well, so it has to change together with
            // the key.
            for (WaveData& spawn : spawns) spawn.waveId = waveId;
            // Moving the spawns out leaves a preloaded stage whole, because `endlessStage`
            // returned a copy.
            levelData_[waveId] = std::move(spawns);
        }
        shift = saturatingAdd(shift, lastNumber);
    }
}

void DataCenter::preloadEndlessStages(int count) {
    // C++17 evaluates the right side of an assignment first. Otherwise `operator[]` would insert
    // an empty stage, which `endlessStage` would find and return instead of reading the file. A
    // stage that is already held is not read again.
    for (int stage = 1; stage <= count; ++stage) endlessStages_[stage] = endlessStage(stage);
}

WaveTable DataCenter::endlessStage(int stage) const {
    const auto known = endlessStages_.find(stage);
    return known == endlessStages_.end() ? readWaves(kEndlessFamily, stage) : known->second;
}

void DataCenter::calculateCurrLevelDataAnimations() {
    levelLoadAniDatas_.clear();
    for (const auto& [number, spawns] : levelData_) {
        for (const WaveData& spawn : spawns) {
            // The set keeps one entry for an animation, however many spawns use it.
            levelLoadAniDatas_.insert(ArmatureHelper::filePath(folder::kFlights, spawn.aniName));
        }
    }
}

}  // namespace zorvanta
