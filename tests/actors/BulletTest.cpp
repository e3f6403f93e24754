/*
 * Tests how single bullets fly: their speed, the edges of the screen, what they touch, how they
 * turn, and the special kinds such as boomerangs and mothers. A typical test fires a record
 * through the arena and looks shortly before and shortly after the moment of change. The reference
 * that `fire` returns stays usable after the flight, because the pool keeps the object. Some tests
 * therefore fly twice, to see that nothing is left over from the first flight.
 */
#include "actors/heroes/FreightPlane.h"
#include "tests/actors/Arena.h"

namespace tests {
namespace {

TEST(Bullet, ChangesItsSpeedEveryFrameOnceFarEnoughAndUpToItsLimit) {
    struct Case {
        float factor;
        float limit;
        std::vector<int> speeds;
    };
    // Each frame multiplies the speed by 1 + factor and drops the fraction: 121 becomes 133. The
    // limit is a multiple of the first speed: after 193 would come 212, beyond twice 100, so it
    // stays. In the second case 42 would fall below 50. A limit of -1 sets none, but speed still
    // ends at a million.
    const Case cases[] = {
        {0.1f, 2, {100, 110, 121, 133, 146, 160, 176, 193}},
        {-0.25f, 0.5f, {100, 75, 56}},
        {-0.5f, -1, {100, 50, 25, 12, 6, 3, 1, 0}},
        {49, -1, {100, 5000, 250000, 1000000}},
    };
    Arena arena;
    for (const Case& each : cases) {
        // The last number is the square of the distance, here 100. At speed 100 that takes a
        // second, so the wait below ends just before the first change.
        const Bullet& bullet =
            arena.fire(kPlain, {{50, 700}, kDown, 100, each.factor, each.limit, 100 * 100});
        arena.wait(0.98f);
        std::vector<int> speeds = {bullet.getSpeed()};
        for (int frame = 0; frame < 30; ++frame) {
            arena.step();
            if (bullet.getSpeed() != speeds.back()) speeds.push_back(bullet.getSpeed());
        }
        EXPECT_EQ(speeds, each.speeds) << each.factor;
    }
}

TEST(Bullet, LeavesTheScreenByTheMarginsOfItsSide) {
    struct Case {
        BulletMark mark;
        Vec2 inside;
        Vec2 outside;
    };
    // The outer values themselves count as outside. Enemy bullets live between -100 and 580 across
    // and between 0 and 810 in height; the hero's reach from -30 to 800 in height.
    const Case cases[] = {
        {MARK_HERO, {1, 799}, {1, 800}},    {MARK_HERO, {1, -29}, {1, -30}},
        {MARK_WINGMAN, {479, 9}, {480, 9}}, {MARK_ENEMY, {9, 809}, {9, 810}},
        {MARK_ENEMY, {-99, 1}, {-100, 1}},  {MARK_ENEMY, {579, 1}, {579, 0}},
    };
    Arena arena;
    for (const Case& each : cases) {
        const Bullet& staying = arena.fire(kPlain, {.position = each.inside, .mark = each.mark});
        const Bullet& leaving = arena.fire(kPlain, {.position = each.outside, .mark = each.mark});
        arena.step();
        EXPECT_TRUE(staying.isFlying()) << each.inside.x << "," << each.inside.y;
        EXPECT_FALSE(leaving.isFlying()) << each.outside.x << "," << each.outside.y;
        // A bullet that has left gives up its body at once, so it can touch nothing more.
        EXPECT_EQ(leaving.getBody(), nullptr);
    }
}

TEST(Bullet, TouchesOnlyTheOtherSide) {
    using enum Category;
    Arena arena;
    const Vec2 spot = arena.hero->getPosition();
    arena.placeEnemy(spot);
    arena.stage.add(FreightPlane::create(&arena.world))->setPosition(spot);
    // All share one spot, so nothing but the collision categories keeps a pair from touching.
    for (const int id : {kPlain, kOurs, kHarmless}) arena.fire(id, {.position = spot});
    arena.armWeapon(1);
    arena.step(2);

    // The smaller category stands first in each pair, as in the loop's lookups.
    const std::set<std::pair<Category, Category>> expected = {
        {Enemy, Hero},         {Enemy, HeroBullet}, {Enemy, WeaponBullet},
        {Enemy, FreightPlane}, {Hero, EnemyBullet}, {EnemyBullet, FreightPlane},
    };
    // Categories are single bits from 1 to 64. Seven of them make 28 pairs, counting each with
    // itself, and the 22 that are not expected must stay untouched.
    for (int a = 1; a <= 64; a *= 2) {
        for (int b = a; b <= 64; b *= 2) {
            const std::pair pair{Category(a), Category(b)};
            EXPECT_EQ(arena.touched(pair.first, pair.second), expected.contains(pair)) << a << " and " << b;
        }
    }
}

TEST(Bullet, ItsPictureAndItsBoxLieAlongItsFlight) {
    Arena arena;
    arena.placeEnemy({300, 440});
    // The box is 4 by 60, and the enemy's lower edge is at 420. Lying along its flight at height
    // 400, the box reaches 402 and passes below; upright it would reach 430 and hit.
    const Bullet& passing = arena.fire(kOurs, {{200, 400}, {1, 0}, 200});
    arena.wait(1);
    EXPECT_EQ(passing.getSprite()->getRotation(), 90);
    EXPECT_FALSE(arena.touched(Category::Enemy, Category::HeroBullet));

    // Aimed upwards, the same box reaches 430 and overlaps the enemy without moving.
    arena.fire(kOurs, {{300, 400}, kUp, 0});
    arena.step();
    EXPECT_TRUE(arena.touched(Category::Enemy, Category::HeroBullet));
}

TEST(Bullet, ABoomerangTurnsOnceInEveryFlight) {
    Arena arena;
    for (int flight = 0; flight < 2; ++flight) {
        const Bullet& bullet = arena.fire(kBoomerang, {{50, 700}, kDown, 200});
        // The turn comes about two seconds into the flight, between this look and the next. Four
        // seconds after firing, the bullet is back at its start.
        arena.wait(1.95f);
        EXPECT_EQ(bullet.getDirVec(), kDown);
        arena.wait(2.05f);
        EXPECT_NEAR(bullet.getPosition().y, 700, 10);
        ASSERT_TRUE(arena.waitUntil([&] { return !bullet.isFlying(); }));
    }
    // Both flights used one object, so the second turn shows that the first was forgotten.
    EXPECT_EQ(arena.bullets->getChildren().size(), 1);
}

TEST(Bullet, AnEruptionScattersThenRisesAndFallsStraight) {
    Arena arena;
    float left = 0;
    float right = 0;
    // At speed 100 the start is scattered over the hundred whole steps from -50 to 49; 600 shots
    // are there to meet both ends.
    for (int i = 0; i < 600; ++i) {
        Bullet& bullet = arena.fire(kThrown, {.position = {0, 400}, .speed = 100});
        left = std::min(left, bullet.getPosition().x);
        right = std::max(right, bullet.getPosition().x);
        // Turned idle and collected at once, so the next shot can reuse it.
        bullet.setBulletState(Bullet::BULLET_IDLE);
        arena.bullets->Update(kFrame);
    }
    EXPECT_EQ(left, -50);
    EXPECT_EQ(right, 49);

    // Speed 0 leaves no scatter, so the bullet must come down exactly where it started across.
    const Bullet& unscattered = arena.fire(kThrown, {.position = {50, 400}, .speed = 0});
    const float start = unscattered.getPosition().y;
    arena.step(5);
    EXPECT_GT(unscattered.getPosition().y, start + 15);
    ASSERT_TRUE(arena.waitUntil([&] { return !unscattered.isFlying(); }));
    EXPECT_EQ(unscattered.getPosition().x, 50);
    EXPECT_LE(unscattered.getPosition().y, 0);
}

TEST(Bullet, AnimatesAndSpinsAtItsRecordsRate) {
    Arena arena;
    const Sprite& animated = *arena.fire(kAnimated, {{50, 400}, kUp}).getSprite();
    const Sprite& spinning = *arena.fire(kSpinning, {{50, 400}, kUp}).getSprite();
    const Ref<SpriteFrame> first = animated.getFrame();
    // The picture changes every six frames. Looking after 3, 9, 15 and 21 frames hits the middle
    // of each showing, away from the change itself.
    for (const bool showsFirst : {true, false, true, false}) {
        arena.step(3);
        EXPECT_EQ(animated.getFrame() == first, showsFirst);
        arena.step(3);
    }
    // 24 frames are 0.4 seconds, at 180 degrees a second.
    EXPECT_NEAR(spinning.getRotation(), 0.4f * 180, 0.01);
}

TEST(Bullet, AMotherStopsFiresAndIsSpent) {
    Arena arena;
    for (int flight = 0; flight < 2; ++flight) {
        const Bullet& mother = arena.fire(kStoppingMother, {{50, 700}, kDown, 200});
        // At speed 200 the mother stops after about half a second, 100 below its start, so it is
        // still alone here.
        arena.wait(0.45f);
        EXPECT_EQ(arena.bullets->getActiveBullets().size(), 1);
        arena.wait(0.6f);
        EXPECT_NEAR(mother.getPosition().y, 598, 3);
        // The mother and the three bullets of its launcher. The height may be off by a frame's
        // flight, a little over 3.
        EXPECT_EQ(arena.bullets->getActiveBullets().size(), 4);
        arena.wait(0.3f);
        EXPECT_FALSE(mother.isFlying());
        EXPECT_EQ(arena.bullets->getActiveBullets().size(), 3);
        // Sends the three back to the pool, so that the second flight starts with none active.
        arena.bullets->clearAllBullet();
        arena.step();
    }
}

TEST(Bullet, AFlyingMotherFiresAgainAfterEachFurtherDistance) {
    Arena arena;
    arena.fire(kFlyingMother, {{50, 700}, {1, 0}, 100});
    arena.wait(4.5f);
    std::vector<float> dropped;
    for (const Bullet* bullet : arena.bullets->getActiveBullets()) {
        if (bullet->getBulletData().id == kPlain) dropped.push_back(bullet->getPosition().x);
    }
    using testing::FloatNear;
    // The first shot falls after 100, at 150. The launcher's half second of rest then covers 50
    // and the next distance 100, so later ones follow some 155 apart. Single frames add up, hence
    // the growing tolerance.
    EXPECT_THAT(dropped, ElementsAre(FloatNear(150, 4), FloatNear(305, 8), FloatNear(460, 12)));
}

TEST(Bullet, ARecordThatCannotWorkIsNamedOnceAndFiresNothing) {
    Arena arena;
    // The last two mothers lack their launcher: one list is too short, the other names one that
    // does not exist.
    const std::vector<int> types[] = {
        {6, 0}, {8, 0, 100, kSingleShot, 0}, {8, 10, 100}, {8, 10, 100, 12345, 0}};
    BulletData data = DataCenter::getInstance()->getBulletDatas().at(kPlain);
    for (const std::vector<int>& typeList : types) {
        // A new id for each case, since the error is expected once per record, not once per shot.
        ++data.id;
        data.type = typeList[0];
        data.typeList = typeList;
        const LogWatch log;
        for (int shot = 0; shot < 3; ++shot) arena.bullets->createBullet(data, {{50, 400}});
        EXPECT_THAT(log.errors(), testing::Contains(HasSubstr(format("bullet %d", data.id))).Times(1));
    }
    EXPECT_TRUE(arena.bullets->getActiveBullets().empty());
}

TEST(Bullet, WithoutAPictureOrABoxItFliesAndHitsNothing) {
    Arena arena(
        {Arena::Records{"Bullets", R"(<b id="950" type="2" bulletPicName="nothing.png" collisionSize="10:10"/>
                                <b id="951" type="2" bulletPicName="orb-red.png" collisionSize="0:10"/>)"}});
    const LogWatch log;
    // Fired straight down at the fighter from 50 above it, so a bullet with a body would hit. The
    // first record lacks its picture, the second has a box without width.
    for (const int id : {950, 951}) arena.fire(id, {{240, 150}, kDown, 200});
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("nothing.png"), HasSubstr("bullet 951")));
    arena.wait(1);
    // A second at speed 200 takes them past the lower edge, so they flew and ended like others.
    EXPECT_TRUE(arena.bullets->getActiveBullets().empty());
    EXPECT_FALSE(arena.touched(Category::Hero, Category::EnemyBullet));
}

}  // namespace
}  // namespace tests
