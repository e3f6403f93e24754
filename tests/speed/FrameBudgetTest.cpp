// What no frame of the shipped battles may cost. Each test prints its busiest frame's draw calls.
#include <gmock/gmock.h>

#include <iostream>

#include "FrameWatch.h"
#include "engine/render/TextureCache.h"
#include "tests/player/Autopilot.h"
#include "ui/battle/UIGameOverLayer.h"

namespace tests {
using namespace zorvanta;

namespace {

constexpr int kMostDrawCalls = 40;
constexpr int kPlaces = 12;
/// The tallest screen shows the most at once.
const Device kDevice{.height = 1067};

/// Takes every fighter, wingman and weapon in turn.
Profile equipment(int turn) {
    return veteran()
        .withFighter(turn % 4 + 1)
        .withWingman(turn % 6 + 1)
        .withWeapon(turn % 5 + 1)
        .withUpgrades(3)
        .withNukes(3)
        .withShields(3);
}

void expectWithinBudget(const FrameWatch& watch) {
    std::cout << "| " << watch.mostDrawCalls() << " draw calls" << std::endl;
    EXPECT_LE(watch.mostDrawCalls(), kMostDrawCalls);
    EXPECT_THAT(watch.filesAwaited(), testing::IsEmpty());
}

/// A careless pilot leaves enemies and pick-ups about, spends N-bombs, and is shot down.
void flyWithinBudget(Player& player) {
    const FrameWatch watch(player);
    Autopilot pilot(player, Skill::casual());
    // A battle whose escort is lost ends in the loading scene.
    const Battle battle(player.waitFor<GameManager>());
    pilot.playUntil([&] { return battle.game->getOutcome() == GameManager::Outcome::EscortLost; });
    expectWithinBudget(watch);
}

class EveryLevel : public testing::TestWithParam<int> {};
class EveryBossLevel : public testing::TestWithParam<int> {};

TEST_P(EveryLevel, KeepsToTheBudget) {
    Player player(equipment(GetParam()), kDevice);
    player.startLevel(GetParam());
    flyWithinBudget(player);
}

TEST_P(EveryBossLevel, KeepsToTheBudget) {
    Player player(equipment(GetParam()), kDevice);
    player.startBossLevel(GetParam());
    flyWithinBudget(player);
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, testing::Range(1, UserData::kMaxLevel + 1),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Shipped, EveryBossLevel, testing::Range(1, UserData::kMaxBossLevel + 1),
                         testing::PrintToStringParamName());

TEST(Shipped, AnEndlessRunKeepsToTheBudgetThroughEveryPlace) {
    Player player(equipment(0).withUpgrades(10), kDevice);
    player.startEndless();
    const FrameWatch watch(player);
    const Battle battle(player.waitFor<GameManager>());

    // The waves count from 1 again in each place, and when the last stage repeats.
    int places = 0;
    int wave = 0;
    const auto hasSeenThemAll = [&] {
        const int last = std::exchange(wave, battle.enemies.getCurrWaveIndex());
        if (wave < last) ++places;
        return places == kPlaces;
    };
    Autopilot(player).playUntil(hasSeenThemAll, 3600);
    EXPECT_EQ(places, kPlaces);
    for (const char* left : {"maps/changjing2.jpg", "flights/boss20.png"}) {
        EXPECT_FALSE(TextureCache::instance().find(left)) << left << " stays loaded";
    }
    expectWithinBudget(watch);
}

TEST(FrameBudget, HoldsInTheTutorial) {
    Player player(newcomer().atGuideMark(GuideMark::LevelStart), kDevice);
    player.startLevel(1);
    flyWithinBudget(player);
}

TEST(FrameBudget, HoldsThroughAPauseADeathAndTheEndOfAnEndlessRun) {
    Player player(equipment(1), kDevice);
    player.startEndless();
    const FrameWatch watch(player);
    Autopilot pilot(player, {.fingerSpeed = 0.001f, .revives = 1});
    pilot.play(10);
    player.tap("Button_Pause");
    player.tap("Button_Go");
    pilot.play();
    player.waitFor<UIGameOverLayer>();
    player.wait(5);
    expectWithinBudget(watch);
}

}  // namespace
}  // namespace tests
