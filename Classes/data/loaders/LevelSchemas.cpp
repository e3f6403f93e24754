/*
 * Maps the attributes of the map, story, mission, star and wave tables onto their records. Maps
 * and stars are keyed by id, stories and missions by level and type, and enemies by wave number.
 * Story lines and enemies can share a key, so whether they are all kept depends on the container
 * given to the loader: a map of vectors collects them, a plain map keeps the last.
 */
#include "data/loaders/Loaders.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

template <class Record>
PairInt byLevelAndType(const Record& record) {
    // The enum's number becomes the second half: a boss dialogue of level 5 is stored under (5,
    // 3).
    return {record.level, static_cast<int>(record.type)};
}

// Not unique, since every enemy of a wave has the same number; `WaveTable` gathers them in a
// vector.
int byWave(const WaveData& spawn) {
    return spawn.waveId;
}

std::vector<int> parseOptionalList(std::string_view text) {
    // The marker for no resource means an empty list and must not reach the number parser.
    if (text == kNoResource) return {};
    return parseValue<std::vector<int>>(text);
}

// The default list conversion cuts at ':', which already parts the groups, so the launchers within
// a group need the comma.
std::vector<int> parseLauncherGroup(std::string_view text) {
    return parseEach(text, ',', parseValue<int>);
}

/// "5,6:7" gives the first gun slot launchers 5 and 6, and the second launcher 7.
std::vector<std::vector<int>> parseLauncherGroups(std::string_view text) {
    if (text == kNoResource) return {};
    // The outer cut comes first, and each part is then cut at its commas.
    return parseEach(text, ':', parseLauncherGroup);
}

}  // namespace

const Schema<MapData, int> kMapSchema{
    byId,
    {
        {"id", &MapData::id},
        {"bgImage", &MapData::bgImage},
        {"bgSpeed", &MapData::bgSpeed},
        {"midLayer", &MapData::midLayer},
        {"midSpeed", &MapData::midSpeed},
        {"fgLayer", &MapData::fgLayer},
        {"fgSpeed", &MapData::fgSpeed},
        {"sound", &MapData::sound},
    },
};

// `type` is read as a number, so the order of the `StoryType` values is part of the file format.
const Schema<StoryData, PairInt> kStorySchema{
    byLevelAndType,
    {
        {"level", &StoryData::level},
        {"type", &StoryData::type},
        {"position", &StoryData::position},
        {"speaker", &StoryData::speaker},
        {"content", &StoryData::content},
    },
};

const Schema<LevelMissionData, PairInt> kLevelMissionSchema{
    byLevelAndType,
    {
        {"level", &LevelMissionData::level},
        {"type", &LevelMissionData::type},
        {"extra", &LevelMissionData::extra},
    },
};

const Schema<LevelStarData, int> kLevelStarSchema{
    byId,
    {
        {"id", &LevelStarData::id},
        {"time", &LevelStarData::time},
        {"score", &LevelStarData::score},
        {"hp", &LevelStarData::hp},
    },
};

// `interval` is written in milliseconds, so 1500 becomes 1.5 seconds. `isMain` is a set of bits: 3
// marks an enemy as both main and gold plane.
const Schema<WaveData, int> kWaveSchema{
    byWave,
    {
        {"waveId", &WaveData::waveId},
        {"isMain", &WaveData::isMainFlags},
        {"interval", &WaveData::interval},
        {"hp", &WaveData::hp},
        {"collisionSelfDamage", &WaveData::collisionSelfDamage},
        {"collisionDamage", &WaveData::collisionDamage},
        {"score", &WaveData::score},
        {"aniName", &WaveData::aniName},
        {"deathAniName", &WaveData::deathAniName},
        {"moveType", &WaveData::moveType},
        {"moveParams", &WaveData::moveParams},
        {"fallItems", &WaveData::fallItems, parseOptionalList},
        {"launcherPos", &WaveData::launcherPos, parseOptionalList},
        {"launcherIds", &WaveData::launcherIds, parseLauncherGroups},
        {"angarLauncherPos", &WaveData::angarLauncherPos, parseOptionalList},
        {"angarLauncherIds", &WaveData::angarLauncherIds, parseLauncherGroups},
    },
};

}  // namespace zorvanta
