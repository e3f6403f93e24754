/*
 * Checks that the live object count and the heap level off once the game has warmed up. Each test
 * drives one strongly equipped player, takes a footprint after a first stretch as the baseline,
 * carries on for far longer and compares the two. Endless play compares peaks, since the load of a
 * battle goes up and down; the trips compare single readings taken at the same spot.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include <iostream>

#include "scene/LevelScene.h"
#include "scene/ReadyScene.h"
#include "tests/player/Autopilot.h"

namespace tests {
namespace {

using namespace zorvanta;

constexpr int kSlackKilobytes = 512;

struct Footprint {
    static Footprint now() {
        // Blocks that malloc maps on their own are missing from uordblks, so hblkhd is added to
        // it.
        const struct mallinfo2 heap = mallinfo2();
        return {Object::population(), static_cast<int>((heap.uordblks + heap.hblkhd) / 1024)};
    }

    int objects = 0;
    int kilobytes = 0;
};

std::ostream& operator<<(std::ostream& out, const Footprint& footprint) {
    return out << footprint.objects << " objects, " << footprint.kilobytes << " kB";
}

Profile ace() {
    return veteran().withUpgrades(5).withWingman(4).withWeapon(2).withNukes(999).withShields(999);
}

TEST(Memory, StaysFlatThroughAnHourOfEndlessPlay) {
    Player player(ace());
    player.startEndless();
    Autopilot pilot(player, {.reactionFrames = 15});
    const auto peakOver = [&](int minutes) {
        Footprint peak;
        for (int i = 0; i < minutes; ++i) {
            EXPECT_EQ(pilot.play(60).outcome, GameManager::Outcome::Open);
            const Footprint now = Footprint::now();
            peak = {std::max(peak.objects, now.objects), std::max(peak.kilobytes, now.kilobytes)};
        }
        return peak;
    };

    // The pools and caches fill until the run has been through every stage.
    const Footprint warm = peakOver(20);
    const Footprint late = peakOver(40);
    std::cout << "The first 20 minutes: " << warm << "; the other 40: " << late << '\n';
    // An hour has been asked for by now. More than 3000 seconds must have been played, or a
    // stalled battle would pass for a flat one.
    EXPECT_GT(pilot.play(0).seconds, 50 * 60) << "the battle has stood still";
    // In whole numbers: a warm peak of 1000 objects allows 1050.
    EXPECT_LE(late.objects, warm.objects * 105 / 100);
    EXPECT_LE(late.kilobytes, warm.kilobytes + kSlackKilobytes);
}

/// Flies for a while and leaves through the pause menu.
void makeTrip(Player& player, int level) {
    player.profile().setCurrLevel(level);
    player.tap("Button_Go");
    player.waitFor<LevelScene>();
    player.tap("Button_Go");
    Autopilot pilot(player, {.reactionFrames = 15});
    pilot.playUntil([&] { return player.find<UIGameLayer>()->getScore() > 0; });
    player.tap("Button_Nuke");
    player.tap("Button_Pause");
    player.tap("Button_Back");
    player.waitFor<ReadyScene>();
}

TEST(Memory, StaysFlatThroughAHundredTripsFromTheHangarToABattle) {
    constexpr int kTripsARound = 10;
    constexpr int kRounds = 10;
    Player player(ace().withEnergy(kRounds * kTripsARound));
    player.goTo<ReadyScene>();
    const auto playRound = [&] {
        // The levels run 2, 5, 8 and so on up to 29, the same in each round.
        for (int trip = 0; trip < kTripsARound; ++trip) makeTrip(player, 2 + 3 * trip);
        return Footprint::now();
    };

    const Footprint warm = playRound();
    Footprint late;
    for (int round = 1; round < kRounds; ++round) late = playRound();
    std::cout << "After the first round: " << warm << "; after the last: " << late << '\n';
    // Exact, because each round visits the same levels and ends back in ReadyScene.
    EXPECT_EQ(late.objects, warm.objects);
    EXPECT_LE(late.kilobytes, warm.kilobytes + kSlackKilobytes);
}

}  // namespace
}  // namespace tests
