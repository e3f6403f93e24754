/*
 * Tests the enemies' bullet pool: which idle bullet is reused, what clears flying ones and what
 * becomes of them when their owner dies. The last test covers the walk through a SerialSet while
 * it changes. Pooled objects come back, so the tests compare addresses, and they step after a
 * bullet turns idle to let the manager take it in.
 */
#include "tests/actors/Arena.h"

namespace tests {
namespace {

TEST(BulletPool, ReusesTheOldestIdleBulletOfTheSameRecord) {
    Arena arena;
    Bullet& oldest = arena.fire(kPlain, {{50, 400}});
    Bullet& youngest = arena.fire(kPlain, {{50, 400}});
    // The youngest turns idle first, yet the oldest is reused first: age decides, not the time
    // spent idle.
    for (Bullet* bullet : {&youngest, &oldest}) {
        bullet->setBulletState(Bullet::BULLET_IDLE);
        arena.step();
    }
    EXPECT_EQ(arena.world.GetBodyCount(), 1) << "only the fighter's";
    // Two bullets are idle, but they belong to another record.
    EXPECT_THAT(&arena.fire(kHarmless, {}), testing::AllOf(testing::Ne(&oldest), testing::Ne(&youngest)));
    EXPECT_EQ(&arena.fire(kPlain, {}), &oldest);
    EXPECT_EQ(&arena.fire(kPlain, {}), &youngest);
}

TEST(BulletPool, TheShieldAndItsRingClearWhatIsNearWithOnePuffEach) {
    Arena arena;
    // The fighter is at (240, 100), so these are 66, 67 and 201 away. The shield's reach ends
    // between the first two, and the ring's radius of 200 just misses the third.
    const Bullet& near = arena.fire(kPlain, {{240, 166}});
    const Bullet& middle = arena.fire(kPlain, {{240, 167}});
    const Bullet& far = arena.fire(kPlain, {{240, 301}});
    arena.hero->addGuard(5);
    arena.step();
    EXPECT_FALSE(near.isFlying());
    EXPECT_TRUE(middle.isFlying());

    for (int tick = 0; tick < 2; ++tick) arena.bullets->clearBulletByRing({240, 100}, 200);
    EXPECT_FALSE(middle.isFlying());
    EXPECT_TRUE(far.isFlying());
    // One for the shield's bullet and one for the ring's; the second tick finds nothing left to
    // clear.
    EXPECT_EQ(arena.referee.puffs, 2);
}

TEST(BulletPool, TheNukeTurnsFlyingBulletsToDiamondsAndSilencesTheEnemy) {
    Arena arena;
    arena.fire(kPlain, {{50, 700}});
    arena.fire(kPlain, {{50, 700}}).setBulletState(Bullet::BULLET_IDLE);
    for (int bomb = 0; bomb < 2; ++bomb) arena.bullets->clearAllBulletAndTurnToDiamonds();
    // One diamond: the idle bullet gives none, and the second bomb finds nothing flying.
    EXPECT_EQ(arena.items->getActiveItems().size(), 1);
    EXPECT_EQ(arena.world.GetBodyCount(), 1);

    const auto anyFlying = [&] {
        return std::ranges::any_of(arena.bullets->getActiveBullets(), &Bullet::isFlying);
    };
    // Placed after the bombs and silenced all the same, so the silence is not tied to the enemies
    // present. It ends between 1.45 and 2.15 seconds.
    arena.placeEnemy({100, 600}, kThreeShots);
    EXPECT_FALSE(arena.waitUntil(anyFlying, 1.45f));
    EXPECT_TRUE(arena.waitUntil(anyFlying, 0.7f));
}

TEST(BulletPool, InARageADeadEnemysBulletsGoWithItButNoOthers) {
    Arena arena;
    Enemy* first = &arena.placeEnemy({100, 700}, kSingleShot);
    arena.step();
    const Bullet& orphan = *arena.bullets->getActiveBullets().back();
    EXPECT_EQ(orphan.getOwnerEnemy(), first);
    // The whole health of a test enemy, so this kills it.
    first->hurt(100);
    arena.step(2);
    EXPECT_EQ(orphan.getOwnerEnemy(), nullptr) << "a later enemy may get the same address";

    Enemy& second = arena.placeEnemy({100, 700}, kSingleShot);
    arena.step();
    arena.hero->setCurrWeaponLevel(kRageLevel);
    second.hurt(100);
    arena.step(2);
    // The second enemy's bullet is gone, while the orphan, which has no owner, stays.
    EXPECT_THAT(
        std::vector(arena.bullets->getActiveBullets().begin(), arena.bullets->getActiveBullets().end()),
        ElementsAre(&orphan));
}

TEST(SerialSet, AWalkMeetsYoungerNewcomersAndNobodyTwice) {
    std::vector<Ref<Node>> nodes(5);
    for (int tag = 0; Ref<Node> & node : nodes) {
        node = Node::create();
        node->setTag(tag++);
    }
    SerialSet<Node> set;
    // The nodes were made in the order of their tags. The walk follows that order, not the order
    // of insertion, and the repeated 1 adds nothing.
    for (const int tag : {3, 1, 2, 1}) set.insert(nodes[tag]);

    std::vector<int> met;
    set.forEach([&](Node& node) {
        met.push_back(node.getTag());
        // Older than the node being visited, so this walk has passed its place and does not meet
        // it. Number 4 below is younger and is met.
        if (node.getTag() == 1) set.insert(nodes[0]);
        if (node.getTag() == 2) set.erase(&node);
        if (node.getTag() == 3) set.insert(nodes[4]);
    });
    EXPECT_THAT(met, ElementsAre(1, 2, 3, 4));
}

}  // namespace
}  // namespace tests
