/*
 * Gathers levels, file names and armatures for the content tests and holds the expectations they
 * share. Level data passes through the one DataCenter, whereas armatures and frames come from the
 * engine's shared managers. A missing armature throws, while a missing frame yields an empty size,
 * so callers that drop the size depend on the logged error.
 */
#include "tests/content/Content.h"

#include <filesystem>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace tests {

std::vector<Content::Level> Content::allLevels() {
    std::vector<Level> levels;
    // A local name rather than the member: g++ 12's vptr check takes the fixture reached through a lambda's
    // capture for an object of the wrong type.
    DataCenter& center = data;
    const auto add = [&](const char* folder, int count, void (DataCenter::*load)(int)) {
        for (int number = 1; number <= count; ++number) {
            (center.*load)(number);
            // The table is copied out before the next load. Afterwards the data center is left on
            // the last endless stage, so a test that wants a certain level must load it again.
            levels.push_back({format("%s/Level%d", folder, number), center.getLevelData()});
        }
    };
    add("levels", kCampaignLevels, &DataCenter::loadLevelData);
    add("bossLevels", kBossLevels, &DataCenter::loadBossLevelData);
    add("endlessLevels", kEndlessStages, &DataCenter::loadEndlessLevelData);
    return levels;
}

std::set<std::string> Content::enemyLooks() {
    std::set<std::string> names;
    for (const Level& level : allLevels()) {
        for (const auto& [number, spawns] : level.waves) {
            for (const WaveData& spawn : spawns) names.insert(spawn.aniName);
        }
    }
    return names;
}

std::vector<std::string> Content::filesIn(const std::string& folder, const std::string& extension) {
    const std::filesystem::path root = buildDirectory() / "Resources";
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path().lexically_relative(root));
    }
    // A loop over no files would pass without checking anything, so an empty result is itself a
    // failure.
    EXPECT_FALSE(files.empty()) << folder << " holds no " << extension;
    return files;
}

const ArmatureData& Content::armature(const std::string& folder, const std::string& name) {
    auto& manager = ArmatureDataManager::instance();
    manager.load(ArmatureHelper::filePath(folder, name));
    const ArmatureData* found = manager.find(name);
    // An exception ends the calling test; a gtest ASSERT cannot be used in a function that returns
    // a value.
    if (!found) throw std::runtime_error("there is no armature " + name);
    return *found;
}

void Content::expectMovement(const ArmatureData& armature, const std::string& movement, Ending ending) {
    const auto found = std::ranges::find(armature.movements, movement, &Movement::name);
    // Leaves before found is dereferenced below; the calling test itself goes on.
    ASSERT_NE(found, armature.movements.end()) << armature.name << " lacks " << movement;
    EXPECT_EQ(found->loops, ending == Ending::Loops) << armature.name << ' ' << movement;
}

void Content::expectEffect(const std::string& name) {
    // The movement must bear the armature's own name.
    expectMovement(armature(folder::kAnimates, name), name, Ending::Ends);
}

void Content::expectSound(const std::string& name) {
    EXPECT_TRUE(name == kNoResource || fileExists("music/" + name + ".mp3")) << "no sound " << name;
}

Size Content::frameSize(const std::string& sheet, const std::string& frame) {
    const Ref<SpriteFrame> found = SpriteFrameCache::instance().resolve(sheet + '#' + frame);
    return found ? found->size() : Size();
}

}  // namespace tests
