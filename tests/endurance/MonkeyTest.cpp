/*
 * Lets the monkey loose under four seeds, each of which sets the profile, the screen height, the
 * network and the monkey's own choices, and asks that it reaches ReadyScene. A second test shuts
 * off the touches and expects the search for a way on to give up.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

#include "Monkey.h"
#include "scene/ReadyScene.h"
#include "ui/TouchBlocker.h"

namespace tests {
namespace {

using namespace zorvanta;

int setting(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    return text ? std::atoi(text) : fallback;
}

/// A veteran whose maps open somewhere along the way.
Profile traveller(int seed) {
    return veteran().with([seed](UserData& user) {
        // Division comes first, so neighbouring seeds share a level: 9, 10 and 11 all start at
        // level 3.
        user.setCurrLevel(1 + seed / 4 % UserData::kMaxLevel);
        user.setCurrBossLevel(1 + seed / 4 % UserData::kMaxBossLevel);
    });
}

Profile profileFor(int seed) {
    // seed % 4 picks the kind and seed / 4 varies it. Seed 15 gives fighter 4, wingman 4 and
    // weapon 1 * 2 = 2; seed 11 gives weapon 0.
    switch (seed % 4) {
        case 0: return newcomer();
        case 1: return traveller(seed).withGold(2'000'000).withEnergy(99);
        case 2: return traveller(seed).withGold(0).withEnergy(2);
        default:
            return traveller(seed)
                .withGold(100'000)
                .withFighter(1 + seed / 4 % 4)
                .withUpgrades(5)
                .withWingman(1 + seed / 4 % 6)
                .withWeapon(seed / 4 % 2 * (1 + seed / 8 % 7))
                .withNukes(50)
                .withShields(50);
    }
}

/// For a longer hunt, set ZORVANTA_MONKEY_SEED (added to each test's number) and ZORVANTA_MONKEY_FRAMES.
class Monkeys : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Seeded, Monkeys, testing::Range(0, 4));

TEST_P(Monkeys, BreakNothingAndAlwaysFindAWayOn) {
    constexpr float kHeights[] = {720, 800, 1067};
    const int seed = setting("ZORVANTA_MONKEY_SEED", 0) + GetParam();
    // Heights repeat every 3 seeds, profiles every 4 and the network every 5, so a full mix takes
    // 60 seeds. Of 0 to 3 only 0 is offline.
    Player player(profileFor(seed), {.height = kHeights[seed % 3], .seed = seed, .online = seed % 5 != 0});
    Monkey monkey(player, seed);
    monkey.play(setting("ZORVANTA_MONKEY_FRAMES", 12'000));

    const Lookout& lookout = monkey.lookout();
    std::cout << format("Seed %d, %d frames, guide mark %d, reached:", seed, lookout.frames(),
                        static_cast<int>(player.profile().getGuideMark()));
    for (const auto& [screen, times] : lookout.reached()) std::cout << ' ' << screen << '=' << times;
    std::cout << '\n';
    EXPECT_TRUE(lookout.reached().contains("ReadyScene"));
}

TEST(Monkey, NoticesAScreenWithNoWayOn) {
    Player player;
    player.goTo<ReadyScene>();
    player.add(Layer::create(), 1)->listenToTouches(touchBlocker());
    // The frames allowed must outlast the 180 seconds of standstill.
    EXPECT_THAT([&] { Monkey(player, 1).play(20'000); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no way on from")));
}

}  // namespace
}  // namespace tests
