/*
 * Plays whole battles with an autopilot on levels written here instead of the game's own. The
 * usual path is to build a player with a profile and a level, start the level, and hand the player
 * to an autopilot, whose report tells the outcome, hits, deaths and score. On top of that the
 * tests watch file reads, tutorial marks and repeatability.
 */
#include <gmock/gmock.h>

#include "Arena.h"
#include "data/ResourcesDecode.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "tests/player/Autopilot.h"
#include "ui/battle/UIWinLayer.h"

namespace tests {
using namespace zorvanta;

namespace {

/// Something of everything: shooters, a chaser, a missile, a laser, every pick-up, and a boss with a story.
const Level kSampler{
    .waves = {{.hp = 300, .gun = kAimedGun, .drops = "1:5:4:1:11:1"},
              {.wave = 2,
               .look = "gunship",
               .hp = 600,
               .kind = MoveType::Follower,
               .moves = "902:900:400:80",
               .gun = kPulseLaser,
               .drops = "2:5:6:1:7:1"},
              {.wave = 2, .look = "daodan", .flags = 0, .kind = MoveType::FlyThrough, .moves = "903:1500"},
              {.wave = 3,
               .look = "lotus",
               .hp = 1500,
               .kind = MoveType::Floating,
               .moves = "902:900:904:5000",
               .gun = kRingGun,
               .drops = "3:5:5:1"},
              Spawn::boss(4, 9000)},
    .stories = {StoryType::Start, StoryType::Boss, StoryType::End}};

}  // namespace

TEST(Playthrough, TheAutopilotDodgesWhatAStillFighterIsShotDownBy) {
    Player player(veteran(), kSampler.device());
    player.startLevel(1);
    const BattleReport flown = Autopilot(player).play();
    EXPECT_TRUE(flown.won() && flown.hits <= 2) << flown;

    player.startLevel(1);
    // At this finger speed the fighter practically stands still, and with no revives its first
    // death ends the battle. This shows that the win above is owed to the dodging.
    const BattleReport still = Autopilot(player, {.fingerSpeed = 0.001f, .revives = 0}).play();
    EXPECT_EQ(still.outcome, GameManager::Outcome::GivenUp) << still;
}

TEST(Playthrough, NoFrameOfARunningBattleReadsAFile) {
    Player player(veteran().withWingman(4).withWeapon(2).withNukes(1).withShields(1), kSampler.device());
    player.startLevel(1);
    const Battle battle(player.waitFor<GameManager>());
    Autopilot pilot(player);
    // The level opens with a story, so recording makes sense once the battle has started to run.
    pilot.playUntil([&] { return !battle.game->getisPause(); });

    std::vector<std::string> beginnings;
    // The hook takes the place of the decoding: it decodes the bytes itself, passes the result on,
    // and notes the first 200 characters of whatever is read while the battle runs. Reads during a
    // pause are allowed.
    setDecodeHook([&](std::string bytes) {
        std::optional<std::string> content = ResourcesDecode::sharedDecode()->decodeData(std::move(bytes));
        if (!battle.game->getisPause()) beginnings.push_back(content.value().substr(0, 200));
        return content;
    });
    // The bomb, a hit and the shield are set off on purpose, so that their effects are covered
    // whatever the autopilot does.
    player.tap("Button_Nuke");
    battle.hero.hurt(1);
    player.tap("Button_Guard");
    EXPECT_TRUE(pilot.play().won());
    EXPECT_THAT(beginnings, testing::IsEmpty());
    // The hook refers to locals of this test and must be taken out before they go.
    setDecodeHook(nullptr);
}

TEST(Playthrough, TheTutorialStopsFourTimesAndThePupilCannotDie) {
    Level lesson{.waves = {}};
    // Thirteen weak waves carry the battle past the last mark, which is due at wave 12.
    for (int wave = 1; wave <= 13; ++wave) lesson.waves.push_back({.wave = wave, .hp = 40});
    Player player(newcomer().atGuideMark(GuideMark::LevelStart), lesson.device());
    player.startLevel(1);
    const Battle battle(player.waitFor<GameManager>());
    Autopilot pilot(player);

    // Each mark is reached at its wave, and those that wait for the player pause the battle.
    const std::tuple<GuideMark, int, bool> stops[] = {
        {GuideMark::FightReady, 1, true},        {GuideMark::FightGuideOpen, 2, true},
        {GuideMark::FightGuidePassed, 2, false}, {GuideMark::PropGuideOpen, 5, true},
        {GuideMark::PropGuidePassed, 5, false},  {GuideMark::UseGuard, 9, true},
        {GuideMark::GuardUsed, 9, false},        {GuideMark::UseNuke, 12, true},
        {GuideMark::NukeUsed, 12, false}};
    for (const auto& [mark, wave, paused] : stops) {
        // Plays until the mark changes at all, so a mark that is skipped or comes out of order
        // fails the next line instead of running into the time limit.
        const GuideMark before = player.profile().getGuideMark();
        pilot.playUntil([&] { return player.profile().getGuideMark() != before; }, 60);
        ASSERT_EQ(player.profile().getGuideMark(), mark);
        // A mark that pauses the battle must fall exactly on its wave. After the others the battle
        // runs on, so the count may be one off.
        EXPECT_NEAR(battle.enemies.getCurrWaveIndex(), wave, paused ? 0 : 1);
        EXPECT_EQ(battle.game->getisPause(), paused);
        // A blow far beyond the fighter's health; the report below must still show no death.
        if (mark == GuideMark::FightGuidePassed) battle.hero.hurt(1'000'000);
    }
    const BattleReport report = pilot.play();
    EXPECT_TRUE(report.won() && report.deaths == 0) << report;
    EXPECT_EQ(player.profile().getGuardNum(), 2);
    EXPECT_EQ(player.profile().getNukeNum(), 2);
}

TEST(Playthrough, TheSameSeedPlaysTheSameBattle) {
    Player player(veteran().withWingman(2).withWeapon(1), kSampler.device());
    const auto play = [&](int seed) {
        player.startLevel(1);
        // Seeded after the level has started, so that random numbers drawn by the start cannot
        // shift those of the battle.
        seedRandom(seed);
        return Autopilot(player).play();
    };
    const BattleReport first = play(7);
    EXPECT_TRUE(first.won());
    EXPECT_EQ(play(7), first);
    // A different seed has to change the report, or the equality above would prove nothing.
    EXPECT_NE(play(8), first);
}

}  // namespace tests
