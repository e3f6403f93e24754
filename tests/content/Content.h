// The resource check: what the game's rules ask of the shipped content. A failure names the file and record.
#pragma once

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "engine/armature/ArmatureData.h"
#include "tests/game-support/Sandbox.h"
#include "tests/support/Stage.h"

namespace tests {
using namespace zorvanta;

constexpr int kCampaignLevels = 36;
constexpr int kBossLevels = 12;
constexpr int kEndlessStages = 36;
constexpr float kShortestScreen = 720;
constexpr float kTallestScreen = 1067;

enum class Ending { Ends, Loops };

/// The shipped tables, loaded. Whatever fails to load below fails the test through the log.
class Content : public testing::Test {
protected:
    struct Level {
        std::string file;
        WaveTable waves;
    };

    Content() { sandbox.load(); }

    /// Campaign levels, boss levels and endless stages, in that order.
    std::vector<Level> allLevels();
    /// The armatures of every enemy that any level sends.
    std::set<std::string> enemyLooks();

    /// The built files below a folder that end in `extension`, as the game would name them.
    static std::vector<std::string> filesIn(const std::string& folder, const std::string& extension);
    static const ArmatureData& armature(const std::string& folder, const std::string& name);
    static void expectMovement(const ArmatureData& armature, const std::string& movement, Ending ending);
    /// An armature of "animates" that is played once and must then report.
    static void expectEffect(const std::string& name);
    static void expectSound(const std::string& name);
    /// The size of a sheet's frame.
    static Size frameSize(const std::string& sheet, const std::string& frame);

    Sandbox sandbox;
    Stage stage{kTallestScreen};
    DataCenter& data = *DataCenter::getInstance();
};

}  // namespace tests
