/*
 * Plays the game's own levels, since no level is handed to the player here. An autopilot has to
 * win where a player could, and an idle or dead fighter has to lose in the expected way. Fighters
 * and upgrades are chosen through the profile before a level starts.
 */
#include <gtest/gtest.h>

#include "tests/player/Autopilot.h"
#include "ui/battle/UIGameOverLayer.h"

namespace tests {
using namespace zorvanta;

TEST(Shipped, TheFirstBossFallsToAFreshFighterInFewDrawCalls) {
    Player player(veteran().withWingman(1));
    player.startLevel(3);
    Autopilot pilot(player);
    pilot.playUntil([&] { return player.sees("ProgressBar_BossBlood1"); });
    // Eight seconds into the boss fight there is plenty on the screen, which makes the count of
    // draw calls a fair sample.
    pilot.play(8);
    EXPECT_LE(player.snapshot().drawCalls, 40);
    player.screenshot("battle/boss");

    const BattleReport report = pilot.play();
    EXPECT_TRUE(report.won()) << report;
    EXPECT_EQ(player.profile().battleScore, report.score);
}

TEST(Shipped, AnEscortIsLostByAnIdlerAndBroughtThroughByAPilot) {
    Player player(veteran().withUpgrades(2).withWingman(1));
    player.startLevel(5);
    const BattleReport guarded = Autopilot(player).play();
    EXPECT_TRUE(guarded.won()) << guarded;

    // The same profile goes on with another fighter and without its wingman; the near-zero finger
    // speed makes the pilot an idler.
    player.profile().setCurrWingmanId(0);
    player.profile().setCurrHeroId(2);
    player.startLevel(17);
    const BattleReport idle = Autopilot(player, {.fingerSpeed = 0.001f}).play();
    EXPECT_EQ(idle.outcome, GameManager::Outcome::EscortLost) << idle;
}

TEST(Shipped, AnEndlessRunGoesOnOverTheNextMapUntilThePlayerGivesUp) {
    Player player(veteran().withUpgrades(3).withWingman(1));
    player.startEndless();
    const Battle battle(player.waitFor<GameManager>());
    Autopilot pilot(player, {.revives = 0});
    const int firstMap = pilot.playUntil([&] { return battle.game->changingMap(); }).score;
    // The wait above also ends at its time limit, so this makes sure that the map change really
    // came.
    ASSERT_TRUE(battle.game->changingMap());
    EXPECT_GT(pilot.play(30).score, firstMap);

    // Kills the fighter directly. As the pilot accepts no revive, the run must come to the
    // game-over layer.
    battle.game->heroDead();
    const BattleReport report = pilot.play(10);
    EXPECT_TRUE(player.sees<UIGameOverLayer>()) << report;
}

}  // namespace tests
