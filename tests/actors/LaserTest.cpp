/*
 * Checks how far laser beams and pulses reach, what they strike and when. A test places planes,
 * advances the arena and compares the launcher's ray length and the bounds of its sprite with the
 * hits recorded by the referee. Beams hit on every frame once their wait is over and stop at the
 * plane they strike, while a pulse hits once per shot. The same launcher type serves both sides,
 * so several tests cover the player's guns and others the enemy's.
 */
#include "actors/launchers/LaserLauncher.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "tests/actors/Arena.h"

namespace tests {
namespace {

// Expects the laser to be the first launcher: an empty list throws from at(), and a launcher of
// another type throws from the cast.
const LaserLauncher& laserOf(const std::vector<Launcher*>& launchers) {
    return dynamic_cast<const LaserLauncher&>(*launchers.at(0));
}

/// Fighter 9 has a beam 40 wide and then a pulse.
Arena laserArena() {
    return Arena({
        {"Bullets",
         R"(<b id="950" bulletPicName="beam-1.png" hitAniName="flare-violet.png" collisionSize="40:40"/>)"},
        {"Launchers", R"(<l id="950" type="4" params="1:600" beforeWaitTime="90" bulletId="950"/>)"},
        {"Heros", R"(<h id="9" level="1" hp="100" aniName="zhuzhanji1" launcherIds="950:904:950:950"/>)"},
    });
}

TEST(Laser, OurBeamStopsAtTheNearestEnemyAndHurtsItEveryFrameAfterItsWait) {
    Arena arena = laserArena();
    const LaserLauncher& beam = laserOf(arena.flyHero(9).getLaunchers());
    arena.step();
    // The fighter is at y = 100 and the field ends at 800, so an unobstructed ray is 700 long.
    EXPECT_FLOAT_EQ(beam.getRayLength(), 700);

    // The farther enemy is created first, so that being older cannot be the reason for a hit.
    arena.placeEnemy({240, 600});
    Enemy& nearer = arena.placeEnemy({240, 400});
    // With the step above this makes five frames, about 83 ms, still inside the 90 ms wait. Frames
    // six to eight then give one hit each. The beam ends at 380, the lower edge of the enemy at
    // 400.
    arena.step(4);
    EXPECT_NEAR(beam.getLaserSprite()->worldBounds().maxY(), 380, 0.01);
    EXPECT_THAT(arena.referee.laserHits, IsEmpty());

    arena.step(3);
    ASSERT_EQ(arena.referee.laserHits.size(), 3);
    EXPECT_EQ(arena.referee.laserHits[0].plane, &nearer);
    EXPECT_EQ(arena.referee.laserHits[0].mark, LASER_HERO);
    EXPECT_THAT(arena.referee.laserHits[0].point, IsAt(Vec2(240, 380)));
}

TEST(Laser, OurRaysReachTheRightEdgeButNotTheLeft) {
    Arena arena = laserArena();
    const LaserLauncher& beam = laserOf(arena.flyHero(9).getLaunchers());
    Enemy& enemy = arena.placeEnemy({0, 400});
    // The rays are at +20, +6.7 and -6.7, and the enemy reaches 20 to either side.
    for (const auto& [x, hit] : {std::pair{39, true}, {41, false}, {-26, true}, {-27, false}}) {
        // At +39 the enemy's left side is at 19, inside the ray at +20; at +41 it is at 21 and is
        // missed. At -26 its right side is at -6 and touches the ray at -6.7; at -27 it is at -7
        // and does not, although the beam is drawn as far as -20.
        enemy.setPositionX(240 + x);
        arena.step();
        EXPECT_EQ(beam.getRayLength() < 700, hit) << x;
    }
}

TEST(Laser, FromPastTheEdgeItPointsAtItReachesNothing) {
    for (const bool ours : {true, false}) {
        Arena arena = laserArena();
        // The muzzle is 50 past the edge, and a plane lies between the two.
        Enemy& enemy = arena.placeEnemy(ours ? Vec2(240, 825) : Vec2(260, -20), ours ? 0 : kBeam);
        const std::vector<Launcher*> guns = ours ? arena.flyHero(9).getLaunchers() : enemy.getLaunchers();
        // For the enemy the muzzle is at (260, -20) + (-20, -30) = (240, -50), with the fighter at
        // -25 in between. The length must be 0 and not negative, and the plane in between must not
        // be hit.
        arena.hero->setPosition(ours ? Vec2(240, 850) : Vec2(240, -25));
        arena.wait(0.2f);
        EXPECT_EQ(laserOf(guns).getRayLength(), 0) << ours;
        EXPECT_THAT(arena.referee.laserHits, IsEmpty()) << ours;
    }
}

TEST(Laser, OfTwoEnemiesAsNearOnDifferentRaysTheOlderIsHit) {
    for (const bool leftFirst : {true, false}) {
        Arena arena = laserArena();
        arena.flyHero(9);
        // One on the ray at -6.7 only, one on the ray at +20 only.
        const Vec2 left{215, 400};
        const Vec2 right{275, 400};
        const Enemy& older = arena.placeEnemy(leftFirst ? left : right);
        arena.placeEnemy(leftFirst ? right : left);
        arena.wait(0.2f);
        ASSERT_FALSE(arena.referee.laserHits.empty()) << leftFirst;
        EXPECT_EQ(arena.referee.laserHits.back().plane, &older) << leftFirst;
    }
}

TEST(Laser, OurPulseStrikesOnceAsItsWaitEnds) {
    Arena arena = laserArena();
    // Level 2 selects the second launcher of the record, the pulse.
    arena.flyHero(9).setCurrWeaponLevel(2);
    arena.placeEnemy({240, 400});
    arena.wait(0.95f);
    EXPECT_THAT(arena.referee.laserHits, IsEmpty());
    arena.wait(0.1f);
    EXPECT_EQ(arena.referee.laserHits.size(), 1);
    // The first strike falls between 0.95 and 1.05 s and the next between 3.85 and 4.15 s, so a
    // full cycle takes about three seconds.
    arena.wait(2.8f);
    EXPECT_EQ(arena.referee.laserHits.size(), 1);
    arena.wait(0.3f);
    EXPECT_EQ(arena.referee.laserHits.size(), 2);
}

TEST(Laser, ItsPictureMayHaveALongName) {
    const std::string name = "pulse-whose-name-goes-on-well-past-the-rest.png";
    Arena arena({
        {"Bullets", format(R"(<b id="950" bulletPicName="%s" collisionSize="16:16"/>)", name.c_str())},
        {"Launchers", R"(<l id="950" type="4" params="2:0" beforeWaitTime="1000" bulletId="950"/>)"},
    });
    arena.sandbox.writeFile("bullets/laserBullets/" + name,
                            readFile("bullets/laserBullets/pulse-red.png").value());
    const LogWatch log;
    const Enemy& enemy = arena.placeEnemy({240, 600}, 950);
    EXPECT_THAT(log.errors(), IsEmpty());
    // Compares texture pointers: loading the same path again has to give the texture that the
    // sprite already uses.
    EXPECT_EQ(laserOf(enemy.getLaunchers()).getLaserSprite()->getTexture(),
              TextureCache::instance().load("bullets/laserBullets/" + name));
}

TEST(Laser, AnEnemyBeamIsDrawnWhereItHitsAndOnlyWhileItFires) {
    Arena arena;
    WaveData entry = Arena::wave(MoveType::Boss, Arena::kBossPlane);
    entry.moveParams[2] = 0;
    // The boss has one set of guns for normal flight and another for its rage, both in slot 1.
    // Only the first set holds a laser.
    entry.launcherPos = entry.angarLauncherPos = {1};
    entry.launcherIds = {{kBeam}};
    entry.angarLauncherIds = {{kSingleShot}};
    Enemy& boss = *arena.enemies->createEnemy(entry);
    const Sprite& beam = *laserOf(boss.getLaunchers()).getLaserSprite();
    arena.hero->setPositionX(228);  // Under the beam's right edge.

    arena.wait(0.9f);
    EXPECT_FALSE(beam.isShown()) << "while entering";
    arena.wait(0.2f);
    ASSERT_TRUE(beam.isShown());
    // The beam runs from the muzzle at 600 - 30 = 570 down to 108, where it meets the fighter at y
    // = 100.
    EXPECT_NEAR(beam.worldBounds().maxY(), 570, 0.01);
    EXPECT_NEAR(beam.worldBounds().y, 108, 0.01);
    EXPECT_THAT(arena.referee.laserHits.at(0).point, IsAt(Vec2(220, 108)));

    // This damage sets off the rage. The beam has to disappear at once, without waiting for
    // another frame.
    boss.hurt(60);
    EXPECT_FALSE(beam.isShown());
    arena.wait(1);
    EXPECT_FALSE(beam.isShown()) << "once the rage guns have taken over";
}

TEST(Laser, AnEnemyPulseChargesFirstAndNeverStrikesInAPause) {
    Arena arena;
    const Sprite& pulse = *laserOf(arena.placeEnemy({266, 600}, kPulse).getLaunchers()).getLaserSprite();
    arena.wait(1.2f);
    // The pulse is 1.2 s into its charge. The three seconds of pause must not count towards it,
    // and the strike follows within 0.25 s of resuming.
    arena.pauseFor(3);
    EXPECT_THAT(arena.referee.laserHits, IsEmpty());
    EXPECT_EQ(pulse.getOpacity(), 0);

    arena.wait(0.25f);
    ASSERT_EQ(arena.referee.laserHits.size(), 1);
    EXPECT_EQ(arena.referee.laserHits[0].plane, arena.hero);
    EXPECT_GT(pulse.getOpacity(), 200);
    // Unlike a beam, the pulse is drawn on past the fighter it has struck.
    EXPECT_LT(pulse.worldBounds().y, 100);
    arena.wait(1);
    EXPECT_EQ(pulse.getOpacity(), 0);
    EXPECT_EQ(arena.referee.laserHits.size(), 1);
}

}  // namespace
}  // namespace tests
