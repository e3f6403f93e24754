/*
 * Feeds the enemy manager small wave tables and checks which enemies come, in what order, and what
 * the battle is told. play() puts a table into the shared DataCenter and lets creation begin; a
 * test then steps the arena, counts the living enemies and takes the referee's reports. Since
 * take() empties the reports, each check sees only what came after the one before. The tests on
 * endless mode also end the map changes themselves, through the referee's pending callback.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include "engine/audio/Audio.h"
#include "tests/actors/Arena.h"

namespace tests {
namespace {

WaveData spawn(float delay, bool isMain, MoveType kind = MoveType::Shooter) {
    WaveData entry = Arena::wave(kind);
    entry.interval = delay;
    entry.isMainFlags = isMain;
    return entry;
}

// The table has to be in place before the pause is lifted, as the manager creates enemies from it.
// An empty table is a level that is already won.
void play(Arena& arena, WaveTable waves) {
    DataCenter::getInstance()->getLevelData() = std::move(waves);
    arena.enemies->setPauseCreateEnemy(false);
}

std::size_t enemyCount(const Arena& arena) {
    return arena.enemies->getCurrEnemys().size();
}

/// Line `number` of a source file of the game; empty when there is none.
std::string sourceLine(const std::string& file, int number) {
    // An absolute file takes the place of SOURCE_ROOT here, as the path operator does with
    // absolute paths, so both forms work. If the file cannot be opened, the first getline fails
    // and the result is empty.
    std::ifstream source(std::filesystem::path(SOURCE_ROOT) / file);
    std::string line;
    for (int i = 1; std::getline(source, line); ++i) {
        if (i == number) return line;
    }
    return "";
}

TEST(Spawner, OnlyMainEnemiesHoldBackTheNextWaveAndTheWin) {
    Arena arena;
    play(arena, {{1, {spawn(0, false)}}, {2, {spawn(0.5f, true), spawn(0, false)}}, {3, {spawn(0, false)}}});
    arena.step(2);
    // One enemy each from waves 1 and 2: the one of wave 1 is not a main enemy, so wave 2 began
    // while it lived.
    EXPECT_EQ(enemyCount(arena), 2);
    arena.wait(0.45f);
    EXPECT_EQ(enemyCount(arena), 2);
    arena.wait(5);
    // The main enemy of wave 2 came after its half second and now holds back wave 3, however long
    // the wait.
    EXPECT_EQ(enemyCount(arena), 3);
    EXPECT_THAT(arena.referee.take(), IsEmpty());

    // The last in the list is that main enemy. Its death lets wave 3 in, so the count is 3 again,
    // and the win comes although three others still live.
    arena.enemies->getCurrEnemys().back()->hurt(100);
    arena.wait(1);
    EXPECT_EQ(enemyCount(arena), 3);
    EXPECT_THAT(arena.referee.take(), ElementsAre("win"));
}

TEST(Spawner, AWinWaitsWhileTheFighterIsDead) {
    Arena arena;
    arena.hero->setAlive(false);
    play(arena, {});
    arena.wait(1);
    EXPECT_THAT(arena.referee.take(), IsEmpty());
    arena.hero->setAlive(true);
    arena.step();
    EXPECT_THAT(arena.referee.take(), ElementsAre("win"));
}

TEST(Spawner, EachBossHasAWarningThatHoldsItsWave) {
    Arena arena;
    play(arena, {{1, {spawn(0, true, MoveType::Boss), spawn(0, true, MoveType::Boss), spawn(0, false)}}});
    arena.wait(1);
    // The warning holds back the whole wave, even the third entry, which is no boss.
    EXPECT_EQ(enemyCount(arena), 0);
    arena.enemies->bossWarningEnd();
    arena.wait(1);
    // The end of the first warning lets in one boss and starts the second warning at once, which
    // holds the other boss and the last enemy.
    EXPECT_EQ(enemyCount(arena), 1);
    arena.enemies->bossWarningEnd();
    arena.step();
    EXPECT_EQ(enemyCount(arena), 3);
    EXPECT_THAT(arena.referee.take(), ElementsAre("boss warning", "boss bar", "boss warning", "boss bar"));
}

TEST(Spawner, ABossWarnedOfAsItsWaveBeginsWaitsForTheMainEnemiesBeforeIt) {
    Arena arena;
    play(arena, {{1, {spawn(0, false)}}, {2, {spawn(0, true), spawn(0, true, MoveType::Boss)}}});
    arena.step(2);
    EXPECT_EQ(enemyCount(arena), 2);
    arena.enemies->bossWarningEnd();
    arena.wait(1);
    EXPECT_EQ(enemyCount(arena), 2) << "the warning leaves the wave held for its main enemy";
    EXPECT_THAT(arena.referee.take(), ElementsAre("boss warning"));

    arena.enemies->getCurrEnemys().back()->hurt(100);
    arena.wait(1);
    // Still two: the main enemy has gone and the boss has come, next to the one of wave 1.
    EXPECT_EQ(enemyCount(arena), 2);
    EXPECT_THAT(arena.referee.take(), ElementsAre("boss bar"));
}

TEST(Spawner, SkipsWhatTheLevelGetsWrong) {
    Arena arena;
    WaveData shortOfParams = spawn(0, true, MoveType::Floating);
    // One parameter short, so the entry is reported and skipped.
    shortOfParams.moveParams.pop_back();
    WaveData withoutPicture = spawn(0, true);
    withoutPicture.aniName = "nowhere";
    play(arena, {{1, {spawn(0, true, MoveType(9)), shortOfParams, withoutPicture}}, {4, {spawn(0, false)}}});
    const LogWatch log;
    arena.step(3);
    // Five errors for four mistakes, as the missing picture is named twice.
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("kind 9"), HasSubstr("4 move parameters"),
                                          HasSubstr("nowhere"), HasSubstr("nowhere"), HasSubstr("wave 2")));
    // The win below shows that none of the three main entries holds the level up, so the enemy
    // left is the one of wave 4, reached past the gap in the numbers.
    EXPECT_EQ(enemyCount(arena), 1);
    EXPECT_THAT(arena.referee.take(), ElementsAre("win"));
}

TEST(Spawner, AnEnemyWithoutHealthIsReportedWhereItIsMadeAndComesAllTheSame) {
    Arena arena;
    WaveData lifeless = spawn(0, true);
    lifeless.hp = 0;
    const LogWatch log;
    play(arena, {{1, {lifeless}}});
    arena.step();
    EXPECT_EQ(enemyCount(arena), 1);

    const std::vector<std::string> errors = log.errors();
    // An ASSERT, because errors[1] is read next.
    ASSERT_THAT(errors, ElementsAre("Assert failed: create enemy hp <= 0", testing::_));
    std::smatch place;
    // place points into the text of errors[1], so the list has to be a variable that lives as long
    // as place does.
    ASSERT_TRUE(std::regex_match(errors[1], place, std::regex("(.+) function:(\\w+) line:(\\d+)")))
        << errors[1];
    EXPECT_THAT(place.str(1), testing::EndsWith("Classes/logic/EnemyManager.cpp"));
    EXPECT_EQ(place.str(2), "createEnemy");
    // Looks up the reported line in the source and expects the assertion's text there, so the test
    // still holds when the code above it grows or shrinks.
    EXPECT_THAT(sourceLine(place.str(1), std::stoi(place.str(3))), HasSubstr("\"create enemy hp <= 0\""));
}

TEST(Spawner, TheEndlessModeMovesOnByThreeStagesAndThenRepeatsTheLast) {
    Arena arena;
    arena.sandbox.writeTable(
        "endlessLevels/Level36",
        R"(<w waveId="1" isMain="1" hp="1" aniName="box" moveType="1" moveParams="900:100"/>)");
    // Set before play(), so that an empty level leads to a map change instead of a win.
    UserData::getInstance()->setGameMode(GameMode::Endless);
    play(arena, {});
    for (int first = 4; first <= 34; first += 3) {
        arena.step(5);
        ASSERT_THAT(arena.referee.take(), ElementsAre(format("stages %d-%d", first, first + 2)));
        // Ends the map change by hand; the next trio of stages follows from it.
        arena.referee.pending();
    }
    arena.enemies->playMapMusic();
    EXPECT_EQ(Audio::instance().music().path,
              UserData::soundFile(DataCenter::getInstance()->getLevelMapDatas().at(34).sound));

    // Stage 36 is the last, so killing its only enemy brings the same wave again, with no report
    // of a change.
    for (int round = 0; round < 3; ++round) {
        arena.step(5);
        ASSERT_EQ(enemyCount(arena), 1);
        arena.enemies->getCurrEnemys().back()->hurt(1);
    }
    EXPECT_THAT(arena.referee.take(), IsEmpty());
}

TEST(Spawner, AMapChangeThatEndsAfterTheBattleTouchesNothing) {
    Arena arena;
    UserData::getInstance()->setGameMode(GameMode::Endless);
    play(arena, {});
    arena.step();
    EXPECT_EQ(EnemyManager::getInstance(), arena.enemies);
    arena.stage.run(Scene::create());
    EXPECT_EQ(EnemyManager::getInstance(), nullptr);
    // The callback outlived the scene and its manager. There is nothing to compare: the test
    // passes if the call returns.
    arena.referee.pending();
}

TEST(Spawner, TheNukeHurtsEveryLivingEnemyAndReportsTheKills) {
    Arena arena;
    // The fraction is cut off, not rounded: 100 - 60 leaves 40, where 61 would leave 39. The
    // second enemy has exactly 60 left and dies, and the third was dead already, so there is one
    // report.
    UserData::getInstance()->nukeDamage = 60.9f;
    Enemy& whole = arena.placeEnemy({100, 600});
    arena.placeEnemy({200, 600}).hurt(40);
    arena.placeEnemy({300, 600}).hurt(100);
    arena.enemies->nukeEnemy();
    EXPECT_EQ(whole.getHp(), 40);
    EXPECT_THAT(arena.referee.take(), ElementsAre("nuked"));
}

}  // namespace
}  // namespace tests
