#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/CombatData.h"
#include "data/EquipmentData.h"
#include "data/LevelData.h"
#include "data/Table.h"
#include "data/WaveData.h"
#include "engine/core/Immortal.h"

namespace zorvanta {

/// Owns every data table. Those of `loadData` never change afterwards, so pointers to their records stay
/// good; the waves are replaced with every level, even in the middle of an endless run, so copy from them.
///
/// The lookups that return a reference, and a table's `at`, end the program when the record is missing.
class DataCenter {
public:
    static DataCenter* getInstance();

    /// Reads all tables but the waves.
    void loadData();

    const Table<int, BulletData>& getBulletDatas() const { return bulletDatas_; }
    const Table<int, LauncherData>& getLauncherDatas() const { return launcherDatas_; }
    const Table<int, PathData>& getPathDatas() const { return pathDatas_; }
    const Table<int, ItemData>& getItemDatas() const { return itemDatas_; }

    // Equipment, by id and level. Weapons and props are all at level 1.

    const Table<PairInt, HeroData>& getHeroDatas() const { return heroDatas_; }
    const HeroData& getHeroDataById(PairInt key) const { return heroDatas_.at(key); }
    /// A fighter at its highest level; null when there is no such fighter.
    const HeroData* lookUpTopHeroData(int id) const;
    const Table<PairInt, WingmanData>& getWingmanDatas() const { return wingmanDatas_; }
    const Table<PairInt, WeaponData>& getWeaponDatas() const { return weaponDatas_; }
    const Table<PairInt, PropData>& getPropeDatas() const { return propeDatas_; }
    const Table<PairInt, UpgradeData>& getUpgradeDatas() const { return upgradeDatas_; }

    const Table<int, int>& getHeroDataMaxLevels() const { return heroDataMaxLevels_; }
    const Table<int, int>& getWingmanDataMaxLevels() const { return wingmanDataMaxLevels_; }
    const Table<int, int>& getUpgradeMaxLevels() const { return upgradeMaxLevels_; }
    /// The full scale of the hangar's bars: a little more `hp` and `damage` than any fighter has.
    const HeroData& getMaxHeroData() const { return maxHeroData_; }

    // Levels.

    const Table<int, MapData>& getLevelMapDatas() const { return levelMapDatas_; }
    const Table<int, MapData>& getBossLevelMapDatas() const { return bossLevelMapDatas_; }
    const LevelStarData& getLevelStarData(int level) const { return levelStarDatas_.at(level); }
    const LevelStarData& getBossLevelStarData(int level) const { return bossLevelStarDatas_.at(level); }

    bool isHaveStory(int level, StoryType type) const;
    bool isHaveStartStory(int level) const { return isHaveStory(level, StoryType::Start); }
    bool isHaveEndStory(int level) const { return isHaveStory(level, StoryType::End); }
    bool isHaveBossStory(int level) const { return isHaveStory(level, StoryType::Boss); }
    bool isHaveProtectStartStory(int level) const { return isHaveStory(level, StoryType::ProtectStart); }
    bool isHaveProtectFailStory(int level) const { return isHaveStory(level, StoryType::ProtectFail); }
    bool isHaveProtectHalfHealthStory(int level) const {
        return isHaveStory(level, StoryType::ProtectHalfHealth);
    }
    const std::vector<StoryData>& getStoryDataByLevelAndType(int level, StoryType type) const;

    bool isHaveMission(int level, MissionType type) const;
    bool isHaveProtectMission(int level) const { return isHaveMission(level, MissionType::Protect); }
    const LevelMissionData& getLevelMissionDataByLevelAndType(int level, MissionType type) const;

    // The waves of the level being played. Each load replaces them.

    void loadLevelData(int level);
    void loadBossLevelData(int level);
    void loadEndlessLevelData(int stage);
    /// Joins the stages, each one's waves numbered on from the stage before.
    void loadEndlessLevelData(int first, int last);
    /// Reads all the endless stages, so that the two loads above need no file while a battle runs.
    void preloadEndlessStages(int count);
    WaveTable& getLevelData() { return levelData_; }

    /// Lists the armature files that the waves need. Whoever preloads them takes them off the list.
    void calculateCurrLevelDataAnimations();
    std::set<std::string>& getLevelLoadAniDatas() { return levelLoadAniDatas_; }

private:
    friend DataCenter& engine::immortal<DataCenter>();
    DataCenter() = default;

    void findMaxHeroData();
    WaveTable endlessStage(int stage) const;

    Table<int, BulletData> bulletDatas_{"Bullets"};
    Table<int, LauncherData> launcherDatas_{"Launchers"};
    Table<int, PathData> pathDatas_{"Paths"};
    Table<int, ItemData> itemDatas_{"Items"};

    Table<PairInt, HeroData> heroDatas_{"Heros"};
    Table<PairInt, WingmanData> wingmanDatas_{"Wingmans"};
    Table<PairInt, WeaponData> weaponDatas_{"Weapons"};
    Table<PairInt, PropData> propeDatas_{"Props"};
    Table<PairInt, UpgradeData> upgradeDatas_{"Upgrades"};
    Table<int, int> heroDataMaxLevels_{heroDatas_.name()};
    Table<int, int> wingmanDataMaxLevels_{wingmanDatas_.name()};
    Table<int, int> upgradeMaxLevels_{upgradeDatas_.name()};
    HeroData maxHeroData_;

    Table<int, MapData> levelMapDatas_{"LevelMaps"};
    Table<int, MapData> bossLevelMapDatas_{"BossLevelMaps"};
    Table<int, LevelStarData> levelStarDatas_{"LevelStars"};
    Table<int, LevelStarData> bossLevelStarDatas_{"BossLevelStars"};
    // These two by level and type.
    Table<PairInt, std::vector<StoryData>> storyDatas_{"Storys"};
    Table<PairInt, LevelMissionData> levelMissionDatas_{"LevelMissions"};

    WaveTable levelData_;
    std::map<int, WaveTable> endlessStages_;
    std::set<std::string> levelLoadAniDatas_;
};

}  // namespace zorvanta
