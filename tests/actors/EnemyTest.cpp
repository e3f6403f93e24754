/*
 * Runs enemies through entry, firing, damage and removal in a simulated arena, and checks what can
 * be observed from outside. Each test builds its own Arena, adjusts a WaveData record, hands it to
 * createEnemy and then advances time with step or wait. State, body, launchers, bullets and
 * dropped items are read between those advances, so the order of waits and checks matters. Where
 * the enemy is expected to vanish, a Weak handle is kept instead of a reference, because a
 * reference would dangle after the removal.
 */
#include "engine/armature/Armature.h"
#include "engine/ui/ProgressBar.h"
#include "tests/actors/Arena.h"

namespace tests {
namespace {

// The two lists run in parallel: the ids at index i belong to the slot at index i, so slot 1 gets
// a single launcher here. The record is taken by value, which leaves the caller's copy as it was.
WaveData armed(WaveData entry) {
    entry.launcherPos = {1};
    entry.launcherIds = {{kSingleShot}};
    return entry;
}

// A dynamic_cast of null yields null, so an enemy without a bar gives null here, and the test of
// which kinds have a bar relies on that.
const ProgressBar* barOf(const Enemy& enemy) {
    return dynamic_cast<ProgressBar*>(enemy.findDescendant("ProgressBar_Blood"));
}

// Box2D positions are in metres, hence the scaling before they can be compared with node
// positions. The enemy must still have its body; after death getBody() is null.
Vec2 bodyPosition(const Enemy& enemy) {
    return Vec2(enemy.getBody()->GetPosition().x, enemy.getBody()->GetPosition().y) * kPixelsPerMeter;
}

TEST(Enemy, AShooterEntersFiresDiesAndDropsItsItems) {
    Arena arena;
    WaveData entry = armed(Arena::wave());
    entry.fallItems = {2, 3};
    const Weak<Enemy> enemy = arena.enemies->createEnemy(entry);
    EXPECT_THAT(enemy->getPosition(), IsAt(Vec2(240, 900)));
    arena.wait(0.5f);
    EXPECT_THAT(bodyPosition(*enemy.get()), IsAt(Vec2(240, 700)));
    // Halfway through the one-second entry the body already follows the node, but the gun has to
    // hold its fire.
    EXPECT_TRUE(arena.bullets->getActiveBullets().empty());

    arena.wait(0.5f);
    ASSERT_EQ(enemy->getState(), Enemy::ENEMY_ACTIVE);
    // The enemy stands at (240, 600) after its entry and the muzzle of slot 1 sits at (-20, -30)
    // from it, which gives (220, 570).
    EXPECT_THAT(arena.bullets->getActiveBullets().back()->getPosition(), IsAt(Vec2(220, 570)));

    enemy->hurt(99);
    EXPECT_EQ(barOf(*enemy.get())->getPercent(), 1);
    // One point of health is left, so a hit of 5 overshoots; health must stop at 0 and not go to
    // -4.
    enemy->hurt(5);
    EXPECT_EQ(enemy->getHp(), 0);
    EXPECT_EQ(enemy->getBody(), nullptr);
    // The dead enemy stays allocated until the next step, so a late state change can still reach
    // it. It must not bring the enemy back into view.
    enemy->setState(Enemy::ENEMY_ACTIVE);
    EXPECT_FALSE(enemy->isVisible());
    arena.step();
    EXPECT_FALSE(enemy);
    // fallItems holds an id followed by a count: {2, 3} means three items of id 2.
    EXPECT_EQ(arena.items->getActiveItems().size(), 3);
}

TEST(Enemy, ItsArmatureGivesItsTypeAndItsKindItsBar) {
    struct Case {
        const char* armature;
        MoveType kind;
        EnemyType type;
        bool hasBar;
    };
    const Case cases[] = {
        {Arena::kPlainPlane, MoveType::Shooter, ENEMY_TYPE_PLAIN, true},
        {Arena::kPlainPlane, MoveType::FlyThrough, ENEMY_TYPE_PLAIN, false},
        {Arena::kTransformingPlane, MoveType::Floating, ENEMY_TYPE_TRANSFORM, true},
        {Arena::kBossPlane, MoveType::Boss, ENEMY_TYPE_BOSS, false},
        {Arena::kMissile, MoveType::FlyThrough, ENEMY_TYPE_MISSILE, true},
        {"daodan-yunshi", MoveType::FlyThrough, ENEMY_TYPE_METEOR, true},
    };
    Arena arena;
    arena.writePlane("daodan-yunshi", "", "");
    for (const Case& each : cases) {
        const Enemy& enemy = *arena.enemies->createEnemy(Arena::wave(each.kind, each.armature));
        EXPECT_EQ(enemy.getEnemyType(), each.type) << each.armature;
        EXPECT_EQ(barOf(enemy) != nullptr, each.hasBar) << each.armature;
    }
}

TEST(Enemy, AHitDuringTheFlashStartsNoOther) {
    Arena arena;
    Enemy& enemy = arena.placeEnemy({100, 600});
    std::string colours;
    for (int frame = 0; frame < 8; ++frame) {
        enemy.hurt(1);
        colours += enemy.getArmature()->getColor() == kWhite ? '-' : 'R';
        arena.step();
    }
    // The colour is read after the hit and before the step. The hit of frame 0 tints frames 0 to
    // 2; the hits of frames 1 to 4 start nothing, which leaves 3 and 4 white; the hit of frame 5
    // begins the next flash.
    EXPECT_EQ(colours, "RRR--RRR");
}

TEST(Enemy, TheLaunchersOfASlotTakeTurns) {
    Arena arena;
    WaveData entry = Arena::wave();
    entry.moveParams[1] = 0;
    entry.launcherPos = {1, 7, 2};
    // Slot 1 gets four ids, of which the 0 is passed over, and after the last one the turn goes
    // back to the first.
    entry.launcherIds = {{kSingleShot, 0, kAimedShot, kThreeShots}, {kSingleShot}, {0}};
    const Enemy& enemy = *arena.enemies->createEnemy(entry);

    std::vector<int> turns;
    for (int frame = 0; frame < 170; ++frame) {
        ASSERT_EQ(enemy.getLaunchers().size(), 1) << "slot 7 has no bone, and slot 2 no launcher";
        const Launcher& gun = *enemy.getLaunchers()[0];
        EXPECT_EQ(gun.getPosition(), Vec2(-20, -30));
        // Recording changes alone turns 170 frames into one entry per turn.
        if (turns.empty() || turns.back() != gun.getLauncherData().id)
            turns.push_back(gun.getLauncherData().id);
        arena.step();
    }
    EXPECT_THAT(turns, ElementsAre(kSingleShot, kAimedShot, kThreeShots, kSingleShot, kAimedShot));
}

TEST(Enemy, ASlotListedTwiceHasOneLauncherFiringAtATime) {
    Arena arena;
    WaveData entry = Arena::wave();
    entry.moveParams[1] = 0;
    entry.launcherPos = {1, 1};
    entry.launcherIds = {{kSingleShot}, {kThreeShots}};
    const Enemy& enemy = *arena.enemies->createEnemy(entry);

    std::vector<int> turns;
    for (int frame = 0; frame < 100; ++frame) {
        ASSERT_EQ(enemy.getLaunchers().size(), 1);
        const int id = enemy.getLaunchers()[0]->getLauncherData().id;
        if (turns.empty() || turns.back() != id) turns.push_back(id);
        arena.step();
    }
    // The two lists of the repeated slot act like one list, taken in turn and then from the start
    // again.
    EXPECT_THAT(turns, ElementsAre(kSingleShot, kThreeShots, kSingleShot));
}

TEST(Enemy, CollidersThatBox2dWouldRefuseAreSkipped) {
    Arena arena;
    // The first triangle has its corners on one line and the second is far too small, so neither
    // makes a valid polygon. The third is sound and becomes the one fixture; each refusal logs an
    // error that names the plane.
    arena.writePlane("odd",
                     "[[0, 0], [10, 10], [20, 20]], [[0, 0], [0, 0.01], [0.01, 0]], [[0, 0], [9, 0], [0, 9]]",
                     R"({"name": "zhengchang", "duration": 1})");
    const LogWatch log;
    const Enemy& enemy = *arena.enemies->createEnemy(Arena::wave(MoveType::Shooter, "odd"));
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("odd"), HasSubstr("odd")));
    std::vector<b2Fixture*> fixtures;
    enemy.getSensorBody().appendFixturesTo(fixtures);
    EXPECT_EQ(fixtures.size(), 1);
}

TEST(Enemy, WithoutItsEntryPathItStaysSilent) {
    Arena arena;
    WaveData entry = armed(Arena::wave());
    // The first parameter picks the entry path, and no path has this id. An enemy that cannot
    // finish its entry stays in the entering state, where it does not fire.
    entry.moveParams[0] = 12345;
    const Enemy& enemy = *arena.enemies->createEnemy(entry);
    arena.wait(2);
    EXPECT_EQ(enemy.getState(), Enemy::ENEMY_ENTERING);
    EXPECT_TRUE(arena.bullets->getActiveBullets().empty());
}

TEST(Enemy, AFollowerWaitsItsReactionTimeAndStopsInLine) {
    Arena arena;
    WaveData entry = Arena::wave(MoveType::Follower);
    // The last two values are the reaction time in milliseconds and the speed per second. One
    // second after the fighter moves, 0.5 s has gone on waiting and 0.5 s on flying at 120, so x
    // is 240 - 60 = 180. It stops at 120, 20 short of the fighter at 100; a gap of 20 counts as in
    // line, which is also why the fighter at 260 did not draw it.
    entry.moveParams = {kEntry, 0, 500, 120};
    const Enemy& enemy = *arena.enemies->createEnemy(entry);
    arena.hero->setPositionX(260);
    arena.wait(1);
    arena.hero->setPositionX(100);
    arena.wait(0.45f);
    EXPECT_EQ(enemy.getPosition().x, 240);
    arena.wait(0.55f);
    EXPECT_NEAR(enemy.getPosition().x, 180, 3);
    arena.wait(2);
    EXPECT_THAT(enemy.getPosition(), IsAt(Vec2(120, 600)));
}

TEST(Enemy, AFloaterTransformsThenCirclesButNotInAPause) {
    Arena arena;
    const Enemy& enemy =
        *arena.enemies->createEnemy(armed(Arena::wave(MoveType::Floating, Arena::kTransformingPlane)));
    arena.wait(1.3f);
    arena.pauseFor(2);
    EXPECT_THAT(enemy.getPosition(), IsAt(Vec2(240, 600)));
    EXPECT_TRUE(arena.bullets->getActiveBullets().empty());

    arena.step();
    EXPECT_FALSE(arena.bullets->getActiveBullets().empty());
    EXPECT_EQ(enemy.getArmature()->movementName(), "bianxinghou");
    // One-second samples catch the circle at its two ends, 100 apart and both at the starting
    // height.
    for (const float x : {340, 240, 340, 240}) {
        arena.wait(1);
        EXPECT_THAT(enemy.getPosition(), IsAt(Vec2(x, 600)));
    }
}

TEST(Enemy, AGhostFacesItsFlightAndLeavesNothingBehind) {
    Arena arena;
    WaveData entry = armed(Arena::wave(MoveType::FlyThrough));
    entry.moveParams = {kCrossing, 1000};
    entry.fallItems = {1, 1};
    const Weak<Enemy> ghost = arena.enemies->createEnemy(entry);
    EXPECT_EQ(ghost->getArmature()->getRotation(), 0);
    arena.wait(0.5f);
    EXPECT_NEAR(ghost->getArmature()->getRotation(), -45, 1);
    // The armature turns in degrees and the body in radians with the opposite sign, so -45 on one
    // matches +45 on the other. The remainder removes whole turns from the body's angle.
    EXPECT_NEAR(std::remainder(ghost->getBody()->GetAngle(), 2 * kPi), toRadians(45), toRadians(1.1f));
    EXPECT_FALSE(arena.bullets->getActiveBullets().empty());
    arena.wait(0.5f);
    EXPECT_FALSE(ghost);
    // The ghost left by reaching the end of its path and was not shot down, so its drop list must
    // stay unused.
    EXPECT_TRUE(arena.items->getActiveItems().empty());
}

TEST(Enemy, AMissileWaitsForItsWarningAndForThePauseToEnd) {
    Arena arena;
    Enemy& missile = *arena.enemies->createEnemy(Arena::wave(MoveType::FlyThrough, Arena::kMissile));
    EXPECT_THAT(arena.referee.take(), ElementsAre("missile at 240"));
    arena.wait(1);
    // Calling pending() ends the warning. Stage time alone then leaves the missile at its start,
    // and it sets off once arena time runs again.
    arena.referee.pending();
    arena.stage.wait(1);
    EXPECT_EQ(missile.getPosition().y, 900);
    arena.wait(0.5f);
    EXPECT_LT(missile.getPosition().y, 750);

    // This missile dies during its warning, so pending() is called for an enemy that is already
    // gone and must have no effect. The empty list also requires the first missile to have flown
    // out.
    arena.enemies->createEnemy(Arena::wave(MoveType::FlyThrough, Arena::kMissile))->hurt(100);
    arena.wait(1);
    arena.referee.pending();
    arena.step();
    EXPECT_TRUE(arena.enemies->getCurrEnemys().empty());
}

}  // namespace
}  // namespace tests
