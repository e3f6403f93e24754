/*
 * Checks the salvos, speeds, steering and clean-up of the fighter's weapons. weaponArena()
 * supplies records with round numbers in place of the game's own, and firstShot() arms a weapon,
 * sets its level and steps once, so that a test gets a bullet at its starting place. From there
 * the tests count frames and compare positions. Homing follows whatever arena.referee.target
 * points to, so a test that needs a target sets it before it fires.
 */
#include "tests/actors/Arena.h"

namespace tests {
namespace {

// The values are the ids in the records, and weaponArena() walks from the first to the last, so
// they have to stay without gaps.
enum WeaponId { kFire = 1, kRocket, kLaserBolt, kFlashBall, kRocketFire, kBlade, kStormBlade, kLaserLine };

/// At level 1 every weapon fires once, at 630 a second: ten whole pixels a frame.
Arena weaponArena() {
    // One value for each level. A frame is a sixtieth of a second and a flight step is cut to
    // whole pixels: 630 gives 10, 300 gives 5 and 50 gives 0. Level 4 fires again after 490 ms,
    // which is in the 30th frame; the other levels fire once in a test.
    std::string records;
    for (int id = kFire; id <= kLaserLine; ++id) {
        records += format(
            R"(<w id="%d" damage="1:2:3:4" speed="630:300:50:630" interval="99000:99000:99000:490"/>)", id);
    }
    // Weapon 9 has neither speed nor interval, for the test of broken records.
    return Arena({Arena::Records{"Weapons", records + R"(<w id="9" damage="1:2:3:4"/>)"}});
}

/// The first bullet of a new weapon's first salvo, before it has moved.
WeaponBullet& firstShot(Arena& arena, int id, int level = 1) {
    arena.armWeapon(id).changeWeaponLevel(level);
    arena.step();
    // The bullet fired first is at the end of the list, which is why the salvo test below puts
    // each text in front of the last.
    return **(arena.weapon->getActiveBullets().end() - 1);
}

TEST(Weapon, EachKindFiresItsSalvoAndTakesItBackOffScreen) {
    // Each bullet reads as x@angle, with x from the fighter's middle and the angle from the x
    // axis, so that 90 is straight up. The hit animation closes the line.
    const std::map<int, std::string> salvos = {
        {kFire, "0@135 0@45 0@-135 0@-45 baozha1"},
        {kRocket, "0@90 0@90 huoqiujizhong"},
        {kLaserBolt, "-35@101 35@79 leidianguangzhushouji"},
        {kFlashBall, "0@127 0@53 0@180 0@0 0@-127 0@-53 shoujizidan5"},
        {kRocketFire, "-60@90 60@90 shoujizidan6"},
        {kBlade, "-35@135 35@45 0"},
        {kStormBlade, "-35@135 35@45 0"},
        {kLaserLine, "-35@90 35@90 0"},
    };
    Arena arena = weaponArena();
    for (const auto& [id, expected] : salvos) {
        std::string salvo(firstShot(arena, id).getHitAnimation());
        for (const WeaponBullet* bullet : arena.weapon->getActiveBullets()) {
            const Vec2 way = bullet->getDirection();
            salvo.insert(
                0, format("%g@%.0f ", bullet->getPosition().x - 240, std::atan2(way.y, way.x) * 180 / kPi));
        }
        EXPECT_EQ(salvo, expected);
        // The one body besides the bullets is there before and after the salvo, so the count shows
        // whether each bullet gives its body back.
        EXPECT_EQ(arena.world.GetBodyCount(), 1 + arena.weapon->getActiveBullets().size());
        arena.wait(4);
        EXPECT_TRUE(arena.weapon->getActiveBullets().empty()) << id;
        EXPECT_EQ(arena.world.GetBodyCount(), 1);
    }
}

TEST(Weapon, ABrokenOrUnknownRecordMakesNone) {
    Arena arena = weaponArena();
    EXPECT_EQ(Weapon::createWeapon(PairInt(9, 1), &arena.referee).get(), nullptr);
    EXPECT_EQ(Weapon::createWeapon(PairInt(10, 1), &arena.referee).get(), nullptr);
    WeaponData data = DataCenter::getInstance()->getWeaponDatas().at(PairInt(kFire, 1));
    // Three speeds for four levels: the record is refused even though level 1, which is asked for,
    // still has its value.
    data.speed.pop_back();
    const LogWatch log;
    EXPECT_EQ(Weapon::createWeapon(data, &arena.referee).get(), nullptr);
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("weapon 1")));
}

TEST(Weapon, FiresByItsLevelInWholePixelsAndStandsStillOnHold) {
    Arena arena = weaponArena();
    const WeaponBullet& slow = firstShot(arena, kLaserLine, 3);
    arena.wait(1);
    // 50 a second is 0.83 pixels a frame, which is cut to 0, so the bullet has not left its start.
    EXPECT_EQ(slow.getPosition().y, 100);

    const WeaponBullet& bullet = firstShot(arena, kLaserLine, 4);
    EXPECT_EQ(bullet.getDamage(), 4);
    arena.step(29);
    // 29 frames of 10 pixels from 100. The second pair follows one frame later.
    EXPECT_EQ(bullet.getPosition().y, 390);
    EXPECT_EQ(arena.weapon->getActiveBullets().size(), 2);
    arena.step();
    EXPECT_EQ(arena.weapon->getActiveBullets().size(), 4);

    arena.weapon->setPlaneState(AirPlane::PLANE_STOP);
    arena.wait(1);
    // The 30th frame took it to 400, and the hold has kept it there for a second.
    EXPECT_EQ(bullet.getPosition().y, 400);
    arena.weapon->clearAllBullet();
    EXPECT_FALSE(bullet.isVisible());
    arena.weapon->setPlaneState(AirPlane::PLANE_FIGHT);
    arena.step();
    EXPECT_TRUE(arena.weapon->getActiveBullets().empty());
}

TEST(Weapon, HomingBulletsReachALivingTargetAndForgetADeadOne) {
    Arena arena = weaponArena();
    for (const int id : {kFire, kRocket, kLaserBolt, kFlashBall, kBlade, kLaserLine}) {
        Enemy& enemy = arena.placeEnemy({400, 600});
        arena.referee.target = &enemy;
        const WeaponBullet& reaching = firstShot(arena, id);
        // The distance is allowed 25 pixels, as a bullet moves in steps and need not land on the
        // middle.
        EXPECT_TRUE(arena.waitUntil([&] { return length(reaching.getPosition() - Vec2(400, 600)) < 25; }, 3))
            << id;

        const WeaponBullet& bullet = firstShot(arena, id);
        enemy.hurt(100);
        // Read after the enemy has died, so the comparison covers only what the bullet does
        // without a living target.
        const Vec2 direction = bullet.getDirection();
        arena.wait(0.4f);
        EXPECT_EQ(bullet.getDirection(), direction) << id;
        EXPECT_EQ(bullet.getTargetNode()->getParent(), nullptr) << "kept alive, though removed";
    }
}

// A bolt right on its target has no way to it, so it keeps the one it had: it flies on, and off the screen
// once the target is gone.
TEST(Weapon, ABoltRightOnItsTargetKeepsItsWay) {
    Arena arena = weaponArena();
    // (-0.2, 1) is the 101 degrees that the salvo test lists for the left bolt.
    for (const auto& [id, way] : {std::pair{kLaserBolt, normalized({-0.2f, 1})}, {kLaserLine, kUp}}) {
        Enemy& enemy =
            arena.placeEnemy(arena.hero->getPosition() - Vec2(35, 0));  // Where the left bolt starts.
        arena.referee.target = &enemy;
        const WeaponBullet& bolt = firstShot(arena, id);
        EXPECT_THAT(bolt.getDirection(), IsAt(way)) << id;
        arena.step();
        EXPECT_THAT(bolt.getDirection(), IsAt(way)) << id;
        EXPECT_THAT(bolt.getPosition(), IsAt(enemy.getPosition() + way * 10.0f)) << id;
        enemy.hurt(100);
        arena.wait(4);
        EXPECT_TRUE(arena.weapon->getActiveBullets().empty()) << id;
    }
}

TEST(Weapon, ARocketDeploysAndStopsSteeringCloseToItsTarget) {
    Arena arena = weaponArena();
    Enemy& enemy = arena.placeEnemy({160, 500});
    arena.referee.target = &enemy;
    const WeaponBullet& rocket = firstShot(arena, kRocket);
    arena.step(95);  // One pixel a frame, for 94.3 pixels.
    // The deploy point is 80 to the left of the fighter and 50 below it.
    EXPECT_LT(length(rocket.getPosition() - Vec2(160, 50)), 1);
    ASSERT_TRUE(arena.waitUntil([&] { return rocket.getPosition().y > 465; }));
    // The rocket is less than 35 pixels below the enemy by now, so the jump to x 400 must not turn
    // it.
    enemy.setPosition({400, 700});
    arena.wait(0.3f);
    EXPECT_NEAR(rocket.getPosition().x, 160, 2);
}

TEST(Weapon, ARocketTooSlowForAWholePixelOfDeployStillDeploysAndFliesOff) {
    Arena arena = weaponArena();
    const WeaponBullet& rocket = firstShot(arena, kRocket, 2);  // 300 a second: 0.9 pixels of deploy a frame.
    // 95 frames of 0.9 would make only 85.5 of the 94.3 pixels, so the rocket arrives in time only
    // if it moves at least one whole pixel a frame.
    arena.step(95);
    EXPECT_LT(length(rocket.getPosition() - Vec2(160, 50)), 1);
    arena.wait(4);
    EXPECT_TRUE(arena.weapon->getActiveBullets().empty());
    EXPECT_EQ(arena.world.GetBodyCount(), 1);
}

// (0, 0) means "no deploy point", so the rocket that would deploy there flies straight off.
TEST(Weapon, ARocketWhoseDeployPointIsTheOriginSkipsItsDeploy) {
    Arena arena = weaponArena();
    // Puts the left deploy point, 80 to the left and 50 below, exactly on (0, 0).
    arena.hero->setPosition({80, 50});
    firstShot(arena, kRocket);
    arena.step(3);
    std::vector<Vec2> places;
    for (const WeaponBullet* rocket : arena.weapon->getActiveBullets())
        places.push_back(rocket->getPosition());
    ASSERT_EQ(places.size(), 2u);
    // Three frames of 10 pixels straight up from 50.
    EXPECT_THAT(places, testing::Contains(Vec2(80, 80)));
    EXPECT_THAT(places, testing::Contains(testing::Field(
                            &Vec2::y, testing::Lt(50))));  // The other one deploys towards (160, 0).
}

TEST(Weapon, AFlashBallSteersOnlyFromFullSpeed) {
    Arena arena = weaponArena();
    arena.referee.target = &arena.placeEnemy({400, 200});
    const WeaponBullet& ball = firstShot(arena, kFlashBall, 2);
    const Vec2 direction = ball.getDirection();
    // It starts at half of level 2's 300 and gains the rest over ten frames, during which its
    // direction must not change.
    EXPECT_EQ(ball.getSpeed(), 150);
    arena.step(10);
    EXPECT_EQ(ball.getSpeed(), 300);
    EXPECT_EQ(ball.getDirection(), direction);
    arena.step();
    EXPECT_NE(ball.getDirection(), direction);
}

TEST(Weapon, ALaserBoltStartsAimedAndItsLongBodyLiesAlongItsFlight) {
    Arena arena = weaponArena();
    arena.referee.target = &arena.placeEnemy({380, 100});
    arena.hero->setPositionX(260);  // The right bolt starts 65 short of the enemy's side.
    // Fighter and enemy are both at a height of 100, so the aim is exactly level.
    EXPECT_EQ(firstShot(arena, kLaserBolt).getDirection(), Vec2(1, 0));
    arena.step();
    // After one frame of 10 pixels the bolt's middle is still 55 short, so only a body that
    // reaches that far ahead along the flight can touch.
    EXPECT_TRUE(arena.touched(Category::Enemy, Category::WeaponBullet));
}

TEST(Weapon, ABladeComesBackAfterAHitEvenIfWhatItHitIsGone) {
    Arena arena = weaponArena();
    WeaponBullet& blade = firstShot(arena, kBlade);
    arena.wait(0.3f);
    Enemy& enemy = arena.placeEnemy(blade.getPosition());
    ASSERT_TRUE(blade.getSelfRecycle());
    // Stands in for the contact: from here the blade is on its way back, and the enemy's death
    // must not stop it.
    blade.setHitTarget(&enemy);
    EXPECT_EQ(blade.getHitTarget(), &enemy);
    enemy.hurt(100);
    arena.step(2);
    EXPECT_EQ(blade.getHitTarget(), nullptr) << "a later enemy may get the same address";
    ASSERT_TRUE(arena.waitUntil([&] { return !blade.isVisible(); }));
    // It vanishes at the fighter and not at the edge of the screen.
    EXPECT_LT(length(blade.getPosition() - arena.hero->getPosition()), 30);
}

}  // namespace
}  // namespace tests
