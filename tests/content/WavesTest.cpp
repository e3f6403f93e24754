/*
 * Walks every wave of every level and checks that each spawn can fly in, be reached, carry its
 * guns and drop its items. checkSpawn passes the plane's armature to checkGuns and the spawn to
 * checkFlight. Assertions in these helpers leave only the helper, so one bad spawn does not hide
 * the next. The level test adds what concerns waves as a whole: numbering, the last wave and what
 * precedes a boss.
 */
#include <set>

#include "tests/content/Content.h"
#include "utils/ResourceNames.h"

namespace tests {
namespace {
using enum MoveType;

/// Where the fighter's guns can reach on the shortest screen.
constexpr Rect kWithinReach{25, 80, Stage::kWidth - 50, kShortestScreen - 80};
// The tallest screen contains the shorter ones, so a point outside it is unseen on all of them.
constexpr Rect kAnyScreen{0, 0, Stage::kWidth, kTallestScreen};

bool isBoss(const WaveData& spawn) {
    return spawn.moveType == Boss;
}

struct Waves : Content {
    void checkFlight(const WaveData& spawn) const {
        const bool loops = spawn.moveType == Floating || spawn.moveType == Boss;
        // Parameter 0 is the id of the entry path and, for looping kinds, 2 that of the loop. The
        // size is asserted first because [] does not check its index.
        ASSERT_GE(spawn.moveParams.size(), loops || spawn.moveType == Follower ? 4 : 2);
        const PathData& entry = data.getPathDatas().at(spawn.moveParams[0]);
        ASSERT_FALSE(entry.points.empty());
        EXPECT_EQ(entry.points.front(), Vec2(0));
        EXPECT_FALSE(kAnyScreen.contains(entry.startPos)) << "it would appear out of thin air";

        // Path points are offsets from startPos: a start at (240, 1100) and a last point of (0,
        // -500) end at (240, 600), which is within reach.
        const Vec2 end = entry.startPos + entry.points.back();
        EXPECT_TRUE(spawn.moveType == FlyThrough ? !kAnyScreen.contains(end) : kWithinReach.contains(end))
            << "it ends at " << end.x << ", " << end.y;
        if (spawn.aniName.find("daodan") != std::string::npos) {
            // Only x matters here, so y is set to 0, which lies on the screen.
            EXPECT_TRUE(kAnyScreen.contains({entry.startPos.x, 0})) << "its warning would not be seen";
        }
        if (loops) {
            const std::vector<Vec2>& loop = data.getPathDatas().at(spawn.moveParams[2]).points;
            EXPECT_TRUE(!loop.empty() && loop.front() == Vec2(0) && loop.back() == Vec2(0))
                << "its loop drifts";
        }
    }

    static void checkGuns(const ArmatureData& plane, const std::vector<int>& slots,
                          const std::vector<std::vector<int>>& launchers) {
        EXPECT_EQ(slots.size(), launchers.size());
        for (const int slot : slots) {
            // Slot 3 needs exactly one bone named "pos3".
            EXPECT_EQ(std::ranges::count(plane.bones, format("pos%d", slot), &Bone::name), 1)
                << "slot " << slot;
        }
    }

    void checkSpawn(const WaveData& spawn) const {
        SCOPED_TRACE(spawn.aniName);
        EXPECT_GE(spawn.hp, 1);
        // Item ids stand at the even indexes, so {4, 100} names item 4 only. An odd length would
        // mean a torn pair.
        ASSERT_EQ(spawn.fallItems.size() % 2, 0);
        for (std::size_t i = 0; i < spawn.fallItems.size(); i += 2) {
            EXPECT_NE(data.getItemDatas().at(spawn.fallItems[i]).type, ITEM_GOLD) << "gold pays nothing";
        }

        const ArmatureData& plane = armature(folder::kFlights, spawn.aniName);
        EXPECT_EQ(isBoss(spawn), plane.movements.size() == 3);
        EXPECT_TRUE(!isBoss(spawn) || (spawn.isMain() && !spawn.angarLauncherPos.empty()));
        checkGuns(plane, spawn.launcherPos, spawn.launcherIds);
        checkGuns(plane, spawn.angarLauncherPos, spawn.angarLauncherIds);
        checkFlight(spawn);
    }
};

TEST_F(Waves, EveryLevelCanBePlayedToItsEnd) {
    std::set<MoveType> kinds;
    for (const auto& [file, waves] : allLevels()) {
        ASSERT_FALSE(waves.empty()) << file;
        EXPECT_TRUE(std::ranges::any_of(waves.rbegin()->second, &WaveData::isMain))
            << file << " ends by itself";
        for (int expected = 1; const auto& [number, spawns] : waves) {
            SCOPED_TRACE(format("%s, wave %d", file.c_str(), number));
            // Numbers have to run 1, 2, 3 without a gap, which also lets the boss check look up
            // number - 1.
            ASSERT_EQ(number, expected++);
            for (const WaveData& spawn : spawns) {
                checkSpawn(spawn);
                kinds.insert(spawn.moveType);
            }
            if (number > 1 && std::ranges::any_of(spawns, isBoss)) {
                EXPECT_TRUE(std::ranges::all_of(waves.at(number - 1), &WaveData::isMain))
                    << "enemies would still be about while the boss's story takes the touches";
            }
        }
    }
    // A set is sorted, so the kinds are listed in the order of the enum and have to be exactly
    // these five.
    EXPECT_THAT(kinds, testing::ElementsAre(Shooter, Follower, Floating, FlyThrough, Boss));
}

TEST_F(Waves, TheFirstLevelCanCarryTheTutorial) {
    // getLevelData gives the level loaded last, so level 1 has to be loaded first.
    data.loadLevelData(1);
    EXPECT_GT(data.getLevelData().size(), 12);
    EXPECT_FALSE(data.isHaveProtectMission(1));
    for (const auto& [number, spawns] : data.getLevelData()) {
        EXPECT_TRUE(std::ranges::none_of(spawns, &WaveData::isGoldPlane)) << "wave " << number;
    }
}

}  // namespace
}  // namespace tests
