/*
 * Checks the effects of items, of the bomb and of the shield with the ring that ends it. Items are
 * dropped right onto the fighter by one helper, while bombs and shields are used through their
 * buttons. The ring is measured by placing bullets at known distances and counting those left
 * after a known time.
 */
#include "Arena.h"
#include "actors/heroes/Wingman.h"
#include "data/DataCenter.h"
#include "engine/scene/Director.h"
#include "utils/ResourceNames.h"

namespace tests {
using namespace zorvanta;

namespace {

enum ItemId { kBlueDiamond = 2, kPower = 4, kRepair = 6, kShield = 7, kGold = 11 };

// Creates the item at the fighter's own position and waits until no item is active, so it suits an
// arena where no other item is lying about.
void pickUp(Arena& arena, ItemId item) {
    arena.battle.items.createFallItem(item, 1, arena.battle.hero.getPosition());
    arena.battle.items.getAllItems();
    arena.expect([&] { return arena.battle.items.getActiveItems().empty(); }, "the pick-up");
}

}  // namespace

TEST(PickUps, PowerClimbsToARageThatSoundsOnceAndEndsAtLevelThree) {
    Arena arena({}, veteran().withWingman(1));
    for (int i = 0; i < 2; ++i) pickUp(arena, kPower);
    EXPECT_EQ(arena.find<Wingman>()->getCurrWeaponLevel(), 3);
    EXPECT_EQ(arena.timesHeard(sound::kPickUpPower), 2);

    // Two pick-ups have already led to level 3; further ones start the rage, whose sound must be
    // heard once and not once for each pick-up.
    for (int i = 0; i < 2; ++i) pickUp(arena, kPower);
    EXPECT_TRUE(arena.battle.hero.getBoosting() && arena.find<Wingman>()->getBoosting());
    EXPECT_EQ(arena.timesHeard(sound::kPowerMax), 1);
    EXPECT_EQ(arena.find<Armature>("baozou2")->getPosition(), Vec2(240, 450));

    // The rage lasts for angryTime; a tenth of a second later the weapon is back at level 3.
    arena.wait(arena.profile().angryTime + 0.1f);
    EXPECT_EQ(arena.battle.hero.getCurrWeaponLevel(), 3);
}

TEST(PickUps, DiamondsScoreRepairsHealShieldsProtectAndGoldPaysNothing) {
    Arena arena;
    Hero& hero = arena.battle.hero;
    // From half health the repair leads to 80 percent, a gain of 30 points.
    hero.setHp(hero.getHp() / 2);
    for (const ItemId item : {kBlueDiamond, kGold, kRepair, kShield}) pickUp(arena, item);

    // The score equals the diamond's value alone, so the gold adds nothing here either.
    EXPECT_EQ(arena.battle.hud.getScore(), DataCenter::getInstance()->getItemDatas().at(2).value);
    EXPECT_EQ(arena.profile().getOwnGolds(), 0);
    EXPECT_NEAR(arena.find<ProgressBar>("ProgressBar_Blood")->getPercent(), 80, 0.1f);
    EXPECT_TRUE(hero.getGuarding());
}

TEST(PickUps, TheNBombKillsWithoutScoreAndTurnsBulletsIntoDiamonds) {
    Arena arena({}, veteran().withNukes(1));
    // Moves the fighter away from the enemies near x = 100, so that its own shots do not blur the
    // result.
    arena.battle.hero.setPosition({400, 60});
    const int damage = static_cast<int>(arena.profile().nukeDamage);
    const Ref<Enemy> weak = arena.placeEnemy({100, 600}, damage);
    // One point more than the bomb's damage: the first enemy ends at 0 and this one at 1.
    const Ref<Enemy> strong = arena.placeEnemy({100, 400}, damage + 1);
    for (const float x : {50, 100, 150}) arena.placeEnemyBullet({x, 500});
    arena.tap("Button_Nuke");

    EXPECT_EQ(weak->getHp(), 0);
    EXPECT_EQ(strong->getHp(), 1);
    EXPECT_EQ(arena.battle.hud.getScore(), 0);
    EXPECT_EQ(arena.enemyBulletCount(), 0);
    // Three bullets become three items, and the enemy that was killed adds none.
    EXPECT_EQ(arena.battle.items.getActiveItems().size(), 3u);
}

TEST(PickUps, AShieldEndsInARingThatSweepsOutwardsEveryTime) {
    Arena arena({}, veteran().withShields(2));
    Hero& hero = arena.battle.hero;
    for (int use = 0; use < 2; ++use) {
        arena.tap("Button_Guard");
        ASSERT_TRUE(hero.getGuarding());
        for (const float distance : {30, 150, 500})
            arena.placeEnemyBullet(hero.getPosition() + Vec2(0, distance));
        arena.expect([&] { return !hero.getGuarding(); }, "the shield's end",
                     arena.profile().guardTime + 0.1f);
        // The bullet at 30 is gone as the shield ends, while those at 150 and 500 wait for the
        // ring.
        EXPECT_EQ(arena.enemyBulletCount(), 2);

        arena.wait(0.15f);
        // The ring has passed 150 after 0.15 s. A pause of a whole second must not carry it on to
        // 500, which it reaches within 0.2 s of the resume.
        arena.game.pauseGame();
        arena.wait(1);
        EXPECT_EQ(arena.enemyBulletCount(), 1);
        arena.game.resumeGame();
        arena.wait(0.2f);
        EXPECT_EQ(arena.enemyBulletCount(), 0);
        // The button works again after the cool-down, which the second round needs.
        arena.wait(static_cast<float>(arena.profile().guardCD));
    }
}

TEST(PickUps, TheRingSweepsAsFastOnASlowDevice) {
    Arena arena;
    const auto slowFrames = [](int count) {
        for (int i = 0; i < count; ++i) Director::instance().step(1.0f / 20);
    };
    // The battle's step is the mean of all its frames.
    slowFrames(2000);
    // Five frames of 1/20 s make 0.25 s and seven make 0.35 s. The ring must cover the 550 units
    // between those times, whatever the frame rate.
    arena.placeEnemyBullet(arena.battle.hero.getPosition() + Vec2(0, 550));
    arena.game.guardOver();
    slowFrames(5);
    EXPECT_EQ(arena.enemyBulletCount(), 1);
    slowFrames(2);
    EXPECT_EQ(arena.enemyBulletCount(), 0);
}

}  // namespace tests
