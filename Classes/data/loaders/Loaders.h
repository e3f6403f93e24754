/*
 * Declares one schema for each kind of table and binds it to a loader type through the template
 * argument. A caller constructs a loader with its map and a table name and then calls `loadData`,
 * which fills the map record by record. The schema fixes the key type that this map must have.
 */
#pragma once

#include "data/CombatData.h"
#include "data/EquipmentData.h"
#include "data/LevelData.h"
#include "data/WaveData.h"
#include "data/loaders/RecordLoader.h"

namespace zorvanta {

// A const at namespace scope is local to its source file by default; `extern` makes the
// definitions visible to every user of the loaders.
extern const Schema<BulletData, int> kBulletSchema;
extern const Schema<LauncherData, int> kLauncherSchema;
extern const Schema<PathData, int> kPathSchema;
extern const Schema<ItemData, int> kItemSchema;

// Keyed by a pair even where the record has no level of its own.
extern const Schema<HeroData, PairInt> kHeroSchema;
extern const Schema<WingmanData, PairInt> kWingmanSchema;
extern const Schema<WeaponData, PairInt> kWeaponSchema;
extern const Schema<PropData, PairInt> kPropSchema;
extern const Schema<UpgradeData, PairInt> kUpgradeSchema;

// Schemas hold vectors and are built during static initialization, so no loader should run before
// that is complete.
extern const Schema<MapData, int> kMapSchema;
extern const Schema<StoryData, PairInt> kStorySchema;
extern const Schema<LevelMissionData, PairInt> kLevelMissionSchema;
extern const Schema<LevelStarData, int> kLevelStarSchema;
extern const Schema<WaveData, int> kWaveSchema;

using BulletDataLoader = RecordLoader<kBulletSchema>;
using LauncherDataLoader = RecordLoader<kLauncherSchema>;
using PathDataLoader = RecordLoader<kPathSchema>;
using ItemDataLoader = RecordLoader<kItemSchema>;
using HeroDataLoader = RecordLoader<kHeroSchema>;
using WingmanDataLoader = RecordLoader<kWingmanSchema>;
using WeaponDataLoader = RecordLoader<kWeaponSchema>;
using PropDataLoader = RecordLoader<kPropSchema>;
using UpgradeDataLoader = RecordLoader<kUpgradeSchema>;
using MapDataLoader = RecordLoader<kMapSchema>;
using StoryDataLoader = RecordLoader<kStorySchema>;
using LevelMissionDataLoader = RecordLoader<kLevelMissionSchema>;
using LevelStarDataLoader = RecordLoader<kLevelStarSchema>;
using WaveDataLoader = RecordLoader<kWaveSchema>;

}  // namespace zorvanta
