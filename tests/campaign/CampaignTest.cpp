// The targets of docs/balance.md. Every battle prints a line, so these tests are also the measurement.
#include <gmock/gmock.h>

#include <iostream>

#include "Career.h"
#include "ui/battle/UIWinLayer.h"

namespace tests {
namespace {

using namespace zorvanta;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kShortestScreen = 720;
constexpr int kTallestScreen = 1067;

std::vector<Mission> allMissions() {
    std::vector<Mission> missions;
    for (int i = 1; i <= kLevels; ++i) missions.push_back({GameMode::Normal, i});
    for (int i = 1; i <= kBossLevels; ++i) missions.push_back({GameMode::Boss, i});
    return missions;
}

/// Each mission, flown with what the campaign has paid for by then.
class MissionTest : public testing::TestWithParam<Mission> {
protected:
    // Reads the current test's parameter, so it can only be called from within a running TEST_P.
    static Profile pilot() { return equippedFor(GetParam().campaignLevel()); }
};

class EveryMission : public MissionTest {};

TEST_P(EveryMission, IsWonWithThreeStarsWithinAFewTries) {
    const Mission mission = GetParam();
    Player player(pilot());
    int stars = 0;
    // Stops at the first try that earns three stars, so `stars` ends as 3 if any try managed it. A
    // lost battle is not retried but fails the test at once.
    for (int tries = 0; tries < 4 && stars < 3; ++tries) {
        const BattleReport report = fly(player, mission, "good");
        ASSERT_TRUE(report.won());
        player.waitFor<UIWinLayer>();
        // Only normal levels have a required length; boss levels may be shorter or longer.
        if (mission.mode == GameMode::Normal) {
            EXPECT_THAT(report.seconds, AllOf(Ge(60), Le(150)));
        }
        stars = mission.starsFor(report);
    }
    EXPECT_EQ(stars, 3);
}

class EveryPilot : public MissionTest {};

TEST_P(EveryPilot, WhoIsCasualGetsThroughOnAnyScreen) {
    // Even numbers fly on the tall screen and odd ones on the short, which covers both without
    // flying a mission twice.
    const bool tall = GetParam().number % 2 == 0;
    Player player(pilot(), {.height = static_cast<float>(tall ? kTallestScreen : kShortestScreen)});
    const BattleReport report = fly(player, GetParam(), "casual", Skill::casual());
    EXPECT_TRUE(report.won());
    EXPECT_LE(report.deaths, 2);
}

TEST_P(EveryPilot, WhoMerelySurvivesGetsNoThirdStar) {
    Skill survivor = Skill::casual();
    survivor.attacks = false;
    Player player(pilot());
    // The third star takes a win, the time and the score together, so missing any of them is
    // enough here. Losing passes too, as it earns no stars.
    EXPECT_LT(GetParam().starsFor(fly(player, GetParam(), "surviving", survivor)), 3);
}

TEST_P(EveryPilot, WhoNeverMovesDiesFromLevel4On) {
    // Earlier levels pass without being flown. Boss levels are all included, since the first one
    // already counts as campaign level 4.
    if (GetParam().campaignLevel() < 4) return;
    Player player(pilot());
    EXPECT_FALSE(fly(player, GetParam(), "still", {.fingerSpeed = 0, .revives = 0}).won());
}

// GoogleTest wants unique names of plain letters and digits, which Level7 or Boss2 are.
const auto nameOf = [](const auto& test) { return test.param.name(); };
INSTANTIATE_TEST_SUITE_P(Balance, EveryMission, testing::ValuesIn(allMissions()), nameOf);
INSTANTIATE_TEST_SUITE_P(Balance, EveryPilot, testing::ValuesIn(allMissions()), nameOf);

// Between them these have every kind of enemy, a gold plane, an escort and a boss: enough for the sanitizers.
TEST(Campaign, PlaysAnEscortAMeteorStormAndTheLastBoss) {
    Player player(equippedFor(kLevels));
    for (const int level : {17, 20, 36}) EXPECT_TRUE(fly(player, {GameMode::Normal, level}, "sample").won());
}

TEST(Balance, TheCampaignPaysForItself) {
    Player player(graduate());
    int levelsWithoutBuying = 0;
    for (int level = 1; level <= kLevels; ++level) {
        SCOPED_TRACE(level);
        const BattleReport report = fly(player, {GameMode::Normal, level}, "career");
        ASSERT_TRUE(report.won());
        EXPECT_LE(report.deaths, level <= 6 ? 0 : 2);

        // The purse is read after the battle but before the pay arrives. The wait for it to grow
        // is what makes the difference below the pay of this level alone.
        const int purse = player.profile().getOwnGolds();
        player.expect([&] { return player.profile().getOwnGolds() > purse; }, "the pay");
        const int pay = player.profile().getOwnGolds() - purse;
        // Shopping straight after each level means that the next one is flown with whatever this
        // one paid for.
        const int bought = goShopping(player.profile());
        std::cout << format("|   pays %d gold, which buys %d things\n", pay, bought);
        // Counts levels in a row that bought nothing. One is allowed, as the gold may be saved up,
        // but a second in succession fails.
        levelsWithoutBuying = bought > 0 ? 0 : levelsWithoutBuying + 1;
        EXPECT_LE(levelsWithoutBuying, 1);
    }
}

TEST(Balance, TheLastLevelsAreMuchHarderWithoutUpgrades) {
    Player player(graduate());
    // Only seconds and deaths are added up; the other fields of the returned report keep their
    // defaults.
    const auto playTheEnd = [&](const std::string& label) {
        BattleReport sum;
        for (const int level : {33, 34, 35, 36}) {
            const BattleReport report = fly(player, {GameMode::Normal, level}, label, Skill::casual());
            sum.seconds += report.seconds;
            sum.deaths += report.deaths;
        }
        return sum;
    };
    // The bare run has to come first, because the upgrades are then applied to the same player's
    // profile.
    const BattleReport bare = playTheEnd("bare");
    equippedFor(33).applyTo(player.profile());
    const BattleReport equipped = playTheEnd("equipped");
    // If the equipped run takes 400 s with 1 death, the bare one must take over 600 s with at
    // least 5.
    EXPECT_GT(bare.seconds, 1.5 * equipped.seconds);
    EXPECT_GE(bare.deaths, equipped.deaths + 4);
}

TEST(Balance, AnEndlessRunGoesOnPastItsLastStage) {
    Player player(equippedFor(kLevels));
    player.startEndless();
    const Battle battle(player.waitFor<GameManager>());
    Autopilot autopilot(player);

    // The waves count from 1 again in each block of three stages, and whenever the last stage repeats.
    constexpr int kBlocks = kLevels / 3;
    constexpr float kLongestBlock = 300;
    // The one block beyond kBlocks is flown to see the run carry on after the last stage.
    for (int block = 1; block <= kBlocks + 1; ++block) {
        int wave = 0;
        bool ended = false;
        const BattleReport report = autopilot.playUntil(
            [&] {
                // Stores the current index and yields the one seen before. A drop, such as from 7
                // to 1, marks the end of a block; starting from 0 keeps the first look from
                // counting as one.
                const int last = std::exchange(wave, battle.enemies.getCurrWaveIndex());
                return ended = wave < last;
            },
            kLongestBlock);
        std::cout << format("| Endless block %d: ", block) << report << std::endl;
        // playUntil's report does not say whether the condition was met, so the flag tells a
        // finished block from one that was not.
        ASSERT_TRUE(ended);
    }
}

}  // namespace
}  // namespace tests
