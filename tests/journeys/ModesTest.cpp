/*
 * Plays complete rounds from the launch to the screen after the results: a boss level, a campaign
 * level with a bonus stage, an endless run, and levels whose progress cannot be saved. Player taps
 * controls by name and waits for screens, while Autopilot fights the battle and returns a
 * BattleReport. The checks compare that report with the live profile and with the saved one.
 * launchMode and leaveResults frame each journey, so the tests hold just what is particular to
 * their mode.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "Roads.h"
#include "scene/BossLevelScene.h"
#include "scene/DiamondScene.h"
#include "scene/LevelScene.h"
#include "scene/ReadyScene.h"
#include "tests/network/TestServer.h"
#include "tests/player/Autopilot.h"
#include "tests/support/LogWatch.h"
#include "ui/battle/UIGameOverLayer.h"
#include "ui/dialogs/SavedProgressDialog.h"
#include "ui/dialogs/UIEndlessLayer.h"

namespace tests {
namespace {

using namespace zorvanta;
using testing::Contains;
using testing::HasSubstr;

// For journeys that assert a win. The endless one has to end in defeat and takes a plain veteran()
// instead.
Profile ace() {
    return veteran().withUpgrades(3).withWingman(1).withWeapon(1);
}

/// From the logo into a level of the campaign, which the map opens on.
void launchLevel(Player& player, int level) {
    // Set before the map opens, because the last tap below starts the level that the map opens on.
    // Both screens have a "Button_Go", so each tap has to wait for its own scene.
    player.profile().setCurrLevel(level);
    launchMode(player, "Button_Start");
    player.waitFor<ReadyScene>();
    player.tap("Button_Go");
    player.waitFor<LevelScene>();
    player.tap("Button_Go");
}

TEST(Journey, ABossLevelCostsThreeEnergyAndPaysStarsAndGold) {
    // Starting without gold makes the saved amount at the end the gain of this one journey.
    Player player(ace().withGold(0).with([](UserData& user) { user.setCurrBossLevel(1); }));
    launchMode(player, "Button_Boss");
    player.waitFor<ReadyScene>();
    player.tap("Button_Go");
    player.waitFor<BossLevelScene>();
    player.tap("Button_Go");

    const BattleReport report = Autopilot(player).play();
    ASSERT_TRUE(report.won()) << report;
    leaveResults(player);
    player.waitFor<ReadyScene>();
    EXPECT_GT(player.profile().getBossLevelStar(1), 0);
    EXPECT_EQ(player.profile().currBossLevel(), 2);
    EXPECT_EQ(player.savedProfile().energy, UserData::kFullEnergy - 3);
    // A score of 5000 must bring at least 500 gold. The check is a lower bound, so gold from other
    // sources does not break it.
    EXPECT_GE(player.savedProfile().gold, report.score / 10);
}

TEST(Journey, AGoldPlaneLeadsToTheBonusStageAndBackToTheWin) {
    // A gold plane that falls to a secondary weapon opens nothing.
    Player player(ace().withWeapon(0));
    launchLevel(player, 2);
    Autopilot pilot(player);
    // playUntil can also return because the battle ended, so the scene is checked again before
    // going on.
    const BattleReport before = pilot.playUntil([&] { return player.sees<DiamondScene>(); });
    ASSERT_TRUE(player.sees<DiamondScene>()) << before;

    const BattleReport back = pilot.playUntil([&] { return player.sees<GameManager>(); });
    const BattleReport report = pilot.play();
    EXPECT_GT(player.profile().getDiamondSceneScore(), 0);
    // Both reports come from the same pilot, one taken on leaving the battle and one on returning
    // to it. If the battle took 40 seconds up to the gold plane, it must still stand at about 40
    // afterwards.
    EXPECT_NEAR(back.seconds, before.seconds, 0.1) << "the bonus stage must not count against the stars";
    ASSERT_TRUE(report.won()) << report;
    // The bonus is added to the battle's score, and the fight after the return has to add
    // something more.
    EXPECT_GT(report.score, before.score + player.profile().getDiamondSceneScore());
    leaveResults(player);
    player.waitFor<ReadyScene>();
    EXPECT_EQ(player.profile().currLevel(), 3);
}

class EndlessJourney : public testing::TestWithParam<bool> {};
// The two runs get the names Up and Down instead of bare indices.
INSTANTIATE_TEST_SUITE_P(Server, EndlessJourney, testing::Bool(),
                         [](const auto& online) { return online.param ? "Up" : "Down"; });

TEST_P(EndlessJourney, EndsOnTheGameOverScreenAndLeadsBackToTheLeaderboard) {
    const bool online = GetParam();
    Player player(veteran(), {.online = online});
    // A score of a billion is out of the player's reach, so the expected rank is 2. Without a
    // server the rank reads 0.
    if (online) player.server().addPlayer("Champion", 1'000'000'000);
    launchMode(player, "Button_Endless");
    player.waitFor<UIEndlessLayer>();
    // The first tap asks for a name.
    player.tap("Button_Begin");
    player.type("Ace");
    player.pressKey(Key::Return);
    player.tap("Button_Begin");
    player.waitFor<ReadyScene>();
    player.tap("Button_Go");

    // Without shields or revives the pilot is bound to lose at some point, and the game over
    // screen appears without an offer to go on being accepted.
    const BattleReport report =
        Autopilot(player, {.oversight = 1, .usesShields = false, .revives = 0}).play();
    ASSERT_TRUE(player.sees<UIGameOverLayer>()) << report;
    player.expect([&] { return player.sees("Button_continue"); }, "the results");
    EXPECT_EQ(player.read("AtlasLabel_Rank"), online ? "2" : "0");
    EXPECT_GT(report.score, 0);
    EXPECT_EQ(player.savedProfile().highScore, report.score);

    leaveResults(player);
    player.waitFor<UIEndlessLayer>();
    // Leaves the leaderboard time to fill before its labels are read.
    player.wait(1);
    std::vector<std::string> scores;
    for (const Label* label : player.findAll<Label>("Label_Score")) scores.push_back(label->getText());
    // The player's own score must be listed exactly once with the server up and not at all with it
    // down.
    EXPECT_THAT(scores, Contains(std::to_string(report.score)).Times(online ? 1 : 0));
}

/// Plays a level with nowhere to save it.
void expectAWarningAndAGame(const Device& device) {
    // Created before the player, so that messages from the launch are caught too.
    const LogWatch log;
    Player player(ace().withGold(0), device);
    // The player is told, once, and plays on.
    player.tap("Button_Ok");
    player.waitUntilGone<SavedProgressDialog>();
    launchLevel(player, 3);
    ASSERT_TRUE(Autopilot(player).play().won());
    leaveResults(player);
    player.waitFor<ReadyScene>();
    // The warning belongs to the launch; a win that again cannot be saved must not bring it back.
    EXPECT_FALSE(player.sees<SavedProgressDialog>());
    EXPECT_GT(player.profile().getOwnGolds(), 0);
    // The gold exists in memory, while -1 is what savedProfile reports when nothing was stored.
    EXPECT_EQ(player.savedProfile().gold, -1);
    // The failure has to be logged, but not as an error.
    EXPECT_THAT(log.lines(), Contains(HasSubstr("Cannot save")));
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST(Journey, GoesOnWhereNothingMayBeWritten) {
    // Not even the superuser can make a file there.
    expectAWarningAndAGame({.online = true, .dataDirectory = "/proc/self"});
}

TEST(Journey, GoesOnWithAFullDisk) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Just the soft limit drops to zero. The hard limit stays as it was, because an ordinary
    // process could not raise it again.
    const rlimit full{.rlim_cur = 0, .rlim_max = limit.rlim_max};
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Once it is
    // ignored, the write fails with an error that the game can handle, so this has to come before
    // the limit.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    expectAWarningAndAGame({.online = true});
    // The limit holds for the whole process, so later tests could not write files without this.
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace
}  // namespace tests
