/*
 * Tests a boss around its rage: the half of its health that it cannot lose at once, the
 * transformation, the change of guns and the reports that reach the referee. `enter` flies a boss
 * through its entry and drops the reports so far. A test then hurts it, lets time pass and
 * compares what the referee has taken since, in order.
 */
#include "actors/enemies/BossEnemy.h"
#include "engine/audio/Audio.h"
#include "tests/actors/Arena.h"

namespace tests {
namespace {

/// A boss that has just begun its loop.
BossEnemy& enter(Arena& arena, int hp, std::vector<std::vector<int>> rageGuns = {{kThreeShots}}) {
    WaveData entry = Arena::wave(MoveType::Boss, Arena::kBossPlane);
    entry.hp = hp;
    // Gun 1 serves until the rage, gun 2 after it.
    entry.launcherPos = {1};
    entry.launcherIds = {{kSingleShot}};
    entry.angarLauncherPos = {2};
    entry.angarLauncherIds = std::move(rageGuns);
    auto& boss = dynamic_cast<BossEnemy&>(*arena.enemies->createEnemy(entry));
    // The entry takes 1000 milliseconds, so the loop begins now.
    arena.wait(1);
    arena.referee.take();
    return boss;
}

TEST(Boss, CannotDieBeforeItsRage) {
    struct Case {
        int maxHp;
        std::vector<int> hits;
        int hp;
        std::vector<std::string> reports;
    };
    // Before the rage, health stops at half, rounded up: 999 leaves 500, which is 50.05%. A hit of
    // 501 begins the rage and sets 1000 back to 500, while one of 5000 just leaves it at half.
    // Hits during the transformation count but are not reported, so 100 more leave 400 silently.
    // The report at the start of a rage is a flat 50%, even for a boss with 1 of 1.
    const Case cases[] = {
        {1000, {5000}, 500, {"50%"}},
        {1000, {500, 500}, 500, {"50%", "rage begins", "50%"}},
        {1000, {400, 200}, 500, {"60%", "rage begins", "50%"}},
        {1000, {501, 100}, 400, {"rage begins", "50%"}},
        {999, {5000}, 500, {"50.05%"}},
        {1, {5000}, 1, {"rage begins", "50%"}},
    };
    Arena arena;
    for (const Case& each : cases) {
        BossEnemy& boss = enter(arena, each.maxHp);
        for (const int damage : each.hits) boss.hurt(damage);
        EXPECT_EQ(boss.getHp(), each.hp);
        EXPECT_EQ(boss.getState(), Enemy::ENEMY_ACTIVE);
        EXPECT_EQ(arena.referee.take(), each.reports);
    }
}

TEST(Boss, RagesWhereItsEntryEndedThenFightsOnWithItsOtherGuns) {
    Arena arena;
    BossEnemy& boss = enter(arena, 1000);
    EXPECT_EQ(Audio::instance().music().path, "music/music_boss01.mp3");
    arena.wait(0.7f);
    boss.hurt(600);
    // Cleared so that a bullet found below must have been fired during the transformation.
    arena.bullets->clearAllBullet();
    arena.wait(0.4f);
    EXPECT_THAT(boss.getPosition(), IsAt(Vec2(240, 600)));
    EXPECT_TRUE(arena.bullets->getActiveBullets().empty());
    arena.referee.take();

    // Longer than the half-second transformation, yet nothing is reported: its time stands still
    // in a pause.
    arena.pauseFor(2);
    EXPECT_THAT(arena.referee.take(), IsEmpty());
    EXPECT_THAT(boss.getPosition(), IsAt(Vec2(240, 600)));

    arena.wait(1);
    EXPECT_GT(boss.getPosition().x, 330);
    EXPECT_EQ(boss.getLaunchers().at(0)->getLauncherData().id, kThreeShots);
    EXPECT_GE(arena.bullets->getActiveBullets().size(), 4);
    boss.hurt(100);
    boss.hurt(5000);
    // The rage began at 500, so 100 less is 40% of 1000.
    EXPECT_THAT(arena.referee.take(), ElementsAre("rage ends", "40%", "0%"));
    EXPECT_EQ(boss.getState(), Enemy::ENEMY_DEAD);
}

TEST(Boss, KilledWhileTransformingItStillEndsTheRageAndEmptiesItsBar) {
    Arena arena;
    BossEnemy& boss = enter(arena, 1000);
    boss.hurt(600);
    // More than the 500 left, but the empty bar is reported only after the rage has ended.
    boss.hurt(600);
    arena.wait(1);
    EXPECT_THAT(arena.referee.take(), ElementsAre("rage begins", "50%", "rage ends", "0%"));
}

TEST(Boss, WithoutAHandlerItsTransformationNeverEnds) {
    Arena arena;
    BossEnemy& boss = enter(arena, 1000);
    boss.setHandler(nullptr);
    boss.hurt(600);
    arena.bullets->clearAllBullet();
    // Many times the transformation's length, so it is not merely late.
    arena.wait(4);
    EXPECT_THAT(boss.getPosition(), IsAt(Vec2(240, 600))) << "its loop stays paused";
    EXPECT_TRUE(arena.bullets->getActiveBullets().empty());
    boss.hurt(5000);
    EXPECT_EQ(boss.getState(), Enemy::ENEMY_DEAD);
}

TEST(Boss, WithoutRageGunsItFallsSilent) {
    Arena arena;
    enter(arena, 1000, {}).hurt(600);
    // Long enough for bullets fired before the rage to leave the screen as well.
    arena.wait(10);
    EXPECT_TRUE(arena.bullets->getActiveBullets().empty());
}

}  // namespace
}  // namespace tests
