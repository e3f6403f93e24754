/*
 * Checks when, where and in which direction launchers fire, by driving them frame by frame without
 * a battle. Range puts a launcher and a bullet pool on the arena's stage, calls the launcher's
 * Update itself and turns new bullets into a short text that a test compares with a literal. It
 * gives the pool no update, so bullets stay where they were fired and a logged offset is that of
 * the shot. Range holds plain pointers to both nodes, so the arena has to be declared first and
 * outlive it.
 */
#include "engine/audio/Audio.h"
#include "tests/actors/Arena.h"

namespace tests {
namespace {

/// A step that floats hold exactly: 125 ms are 8 frames.
constexpr float kTick = 1.0f / 64;
constexpr Vec2 kMuzzle{200, 400};

// Callers lean on two of these values. The id 77 is what the error test looks for in the log, and
// a wait of 100 seconds after a cycle keeps a run of 200 frames, which is 3.125 seconds, inside
// one cycle.
LauncherData record(int type, std::vector<int> params) {
    LauncherData data;
    data.id = 77;
    data.type = type;
    data.params = std::move(params);
    data.afterWaitTime = 100;
    data.bulletId = kPlain;
    return data;
}

/// Runs a launcher that points up, and lists what it fires: "frame: x,y@angle ...", measured from kMuzzle and
/// counter-clockwise from straight up. An offset or an angle of 0 is left out, but not both.
class Range {
public:
    Range(Arena& arena, LauncherData data, LauncherProtocol* owner = nullptr)
        : data_(std::move(data)), pool_(arena.stage.add(BulletManager::create(nullptr))) {
        launcher = arena.stage.add(Launcher::createLauncher(data_, owner));
        launcher->setBulletManager(pool_);
        launcher->setPosition(kMuzzle);
        launcher->setDirVec(kUp);
    }

    std::string run(int frames) {
        std::string log;
        // frame_ lives on between calls, so a later run goes on counting: after run(1), run(9)
        // covers frames 1 to 9.
        for (const int end = frame_ + frames; frame_ < end; ++frame_) {
            launcher->Update(kTick);
            const auto& fired = pool_->getActiveBullets();
            // Reads the pool's list as one that only grows: seen_ marks how much of it is already
            // written down, and a frame gets a heading only when the list has become longer. A
            // bullet that left the list between frames would shift the count.
            if (fired.size() > seen_) log += format("%s%d:", log.empty() ? "" : " | ", frame_);
            for (; seen_ < fired.size(); ++seen_) log += " " + describe(*fired.begin()[seen_]);
        }
        return log;
    }

    // Starts a new cycle in the same pool. seen_ has to stay as it is, because the bullets of the
    // first cycle are still in the list and would be logged again.
    void restart() {
        launcher->resetData();
        frame_ = 0;
    }

    const Bullet& last() const { return *pool_->getActiveBullets().back(); }

    Launcher* launcher;

private:
    static std::string describe(const Bullet& bullet) {
        const Vec2 offset = bullet.getPosition() - kMuzzle;
        const Vec2 direction = bullet.getDirVec();
        // Passing -x first and y second measures from straight up instead of from the x axis: (0,
        // 1) gives 0 and (-1, 0) gives 90.
        const long angle = std::lround(std::atan2(-direction.x, direction.y) * 180 / kPi);
        const std::string place = format("%ld,%ld", std::lround(offset.x), std::lround(offset.y));
        // Straight down can come out as -180 or 180, depending on the sign of a tiny or zero x, so
        // both are written as 180.
        if (place == "0,0") return format("@%ld", angle == -180 ? 180 : angle);
        return angle == 0 ? place : format("%s@%ld", place.c_str(), angle);
    }

    LauncherData data_;
    BulletManager* pool_;
    int frame_ = 0;
    std::size_t seen_ = 0;
};

TEST(Launchers, EachKindFiresItsPattern) {
    struct Case {
        const char* name;
        int type;
        std::vector<int> params;
        const char* shots;
    };
    // Some of the numbers worked out: the spiral turns 640 degrees a second, so shots 0.125
    // seconds apart differ by 80. The second ring is 8 frames of 5 degrees further on, which takes
    // 160 to 200, written as -160. Rhombi in a row share their tip: one of size 2 takes frames 0
    // to 2, and one of size 3 adds only four rows, 3 to 6. By the same count a later one of size 1
    // adds none.
    const Case cases[] = {
        {"grid", 1, {0, 3, 20, 2, 125, 300}, "0: 20,0 @0 -20,0 | 8: 20,0 @0 -20,0"},
        {"turned grid", 1, {90, 2, 30, 1, 0, 300}, "0: 0,15@90 0,-15@90"},
        {"columns",
         2,
         {0, 3, 20, 2, 125, 250, 300},
         "7: 20,0 | 15: 20,0 | 38: @0 | 46: @0 | 69: -20,0 | 77: -20,0"},
        {"pointed wedge", 3, {90, 3, 1, 20, 125, 300}, "0: @0 | 8: 0,10@90 0,-10@90 | 16: 0,20@90 0,-20@90"},
        {"blunt wedge", 3, {0, 2, 0, 20, 125, 300}, "0: 10,0 -10,0 | 8: 20,0 -20,0"},
        {"sweeping fan", 5, {5, 3, 15, 2, 10, 125, 300}, "0: @-10 @5 @20 | 8: @0 @15 @30"},
        {"spiral", 6, {640, 3, 125, 300}, "0: @-80 | 8: @0 | 16: @80"},
        {"rings", 7, {2, 3, 5, 125, 300}, "0: @-80 @40 @160 | 8: @-40 @80 @-160"},
        {"half fan", 9, {0, 10, 2, 2, 15, 0, 125, 300}, "7: @10 | 15: @25 | 23: @10 | 31: @25"},
        {"half fan, swinging",
         9,
         {1, 0, 3, 2, 15, 250, 0, 300},
         "0: @0 | 1: @15 | 17: @30 | 18: @15 | 34: @0 | 35: @15"},
        {"centred fan", 10, {0, 0, 2, 2, 20, 0, 0, 300}, "0: @10 | 1: @-10 | 2: @10 | 3: @-10"},
        {"centred fan, swinging",
         10,
         {1, 5, 2, 3, 10, 0, 0, 300},
         "0: @15 | 1: @5 | 2: @-5 | 3: @-5 | 4: @5 | 5: @15"},
        {"a swing of an odd width comes back too",
         10,
         {1, 0, 3, 2, 15, 0, 0, 300},
         "0: @7 | 1: @-8 | 2: @-7 | 3: @8 | 4: @7 | 5: @-8"},
        {"staggered fan", 11, {0, 3, 3, 10, 125, 300}, "0: @-10 @0 @10 | 8: @-5 @5 | 16: @-10 @0 @10"},
        {"rhombi",
         12,
         {10, 0, 300, 2, 2, 3},
         "0: @0 | 1: 10,0 -10,0 | 2: @0 | 3: 10,0 -10,0 | 4: 20,0 -20,0 | 5: 10,0 -10,0 | 6: @0"},
        {"a later rhombus of one adds no row",
         12,
         {10, 0, 300, 3, 2, 1, 2},
         "0: @0 | 1: 10,0 -10,0 | 2: @0 | 3: 10,0 -10,0 | 4: @0"},
    };
    Arena arena;
    for (const Case& each : cases) {
        // Each case has a pool of its own, so its log starts empty although the arena is shared.
        Range range(arena, record(each.type, each.params));
        EXPECT_EQ(range.run(200), each.shots) << each.name;
        EXPECT_EQ(range.last().getSpeed(), 300) << each.name;

        range.restart();
        EXPECT_EQ(range.run(200), each.shots) << each.name << ", second cycle";
    }
}

TEST(Launchers, AnEruptionPassesItsSpreadAsTheSpeed) {
    Arena arena;
    Range range(arena, record(8, {2, 2, 100, 125}));
    // One pixel aside, every shot prints as "1,0" with or without an angle after it. Right on the
    // muzzle only the angle would be printed, and the pattern below could not tell the place.
    range.launcher->setPosition(kMuzzle + Vec2(1, 0));
    EXPECT_THAT(range.run(200), testing::MatchesRegex("7: 1,0[^ ]* 1,0[^ ]* \\| 15: 1,0[^ ]* 1,0[^ ]*"));
    EXPECT_EQ(range.last().getSpeed(), 100);
    EXPECT_EQ(range.last().getDirVec(), Vec2(0));
}

TEST(Launchers, ACycleHasAWaitOnEitherSideAndOneSound) {
    Arena arena;
    LauncherData data = record(1, {0, 1, 0, 3, 125, 300});
    data.beforeWaitTime = 0.5f;
    data.afterWaitTime = 1;
    data.hasSound = true;
    data.sound = "sfx_bullet1";
    Range range(arena, data, arena.hero);
    // Half a second is 32 frames, so the first shot comes with the 32nd update, which is frame 31.
    // The second group starts only after the wait behind the first cycle and the wait before the
    // next.
    EXPECT_EQ(range.run(160), "31: @0 | 39: @0 | 47: @0 | 142: @0 | 150: @0 | 158: @0");
    // Six shots in two cycles make two sounds.
    EXPECT_EQ(Audio::instance().timesPlayed("music/sfx_bullet1.mp3"), 2);
}

TEST(Launchers, OnlyARhombusStaysWhereItBegan) {
    Arena arena;
    Range rhombus(arena, record(12, {10, 0, 300, 1, 2}));
    Range grid(arena, record(1, {0, 1, 0, 2, 0, 300}));
    for (Range* range : {&rhombus, &grid}) {
        range->run(1);
        range->launcher->setPosition(kMuzzle + Vec2(50, 0));
    }
    EXPECT_EQ(rhombus.run(9), "1: 10,0 -10,0 | 2: @0");
    EXPECT_EQ(grid.run(9), "1: 50,0");
}

TEST(Launchers, AFollowerAimsOnceACycle) {
    Arena arena;
    arena.placeEnemy({260, 530}, kAimedShot);  // Its gun is at (240, 500).
    // Waits for the list to outgrow its size at the time of the call, then gives the direction of
    // its last bullet.
    const auto next = [&] {
        const std::size_t fired = arena.bullets->getActiveBullets().size();
        EXPECT_TRUE(arena.waitUntil([&] { return arena.bullets->getActiveBullets().size() > fired; }));
        return arena.bullets->getActiveBullets().back()->getDirVec();
    };
    EXPECT_THAT(next(), IsAt(kDown));
    arena.hero->setPosition({400, 500});
    // The fighter has moved, but this shot belongs to the cycle that was aimed before. The next
    // cycle aims anew: gun and fighter are both at a height of 500, hence (1, 0).
    EXPECT_THAT(next(), IsAt(kDown));
    EXPECT_THAT(next(), IsAt(Vec2(1, 0)));
}

TEST(Launchers, ARecordThatCannotWorkIsNamedAndMakesNoLauncher) {
    Arena arena;
    // The fewest parameters that each type accepts, type 1 first. The loop below passes one fewer;
    // for type 12 that leaves a count of one rhombus without its size.
    const std::size_t needs[] = {6, 7, 6, 2, 7, 4, 5, 4, 8, 8, 6, 5};
    std::vector<LauncherData> broken = {record(13, {}), record(12, {}), record(1, {1, 1, 1, 1, 1, 1})};
    broken.back().bulletId = 12345;
    for (int type = 1; type <= 12; ++type)
        broken.push_back(record(type, std::vector<int>(needs[type - 1] - 1, 1)));

    for (const LauncherData& data : broken) {
        // A new watch for each record, so that exactly one error is demanded of each.
        const LogWatch log;
        EXPECT_EQ(Launcher::createLauncher(data, nullptr).get(), nullptr) << data.type;
        EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("launcher 77"))) << data.type;
    }
}

TEST(Launchers, CountsOfZeroFireNothing) {
    Arena arena;
    for (const int type : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}) {
        // Eight values are enough for the longest type, so the records are accepted and it is the
        // zeros that are tested. With no wait after the cycle either, Update still has to return.
        LauncherData data = record(type, std::vector<int>(8, 0));
        data.afterWaitTime = 0;
        EXPECT_EQ(Range(arena, data).run(10), "") << type;
    }
}

}  // namespace
}  // namespace tests
