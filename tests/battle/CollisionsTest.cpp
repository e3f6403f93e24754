/*
 * Checks who hurts whom in a collision pass, by how much, and what it scores. Tests put bullets
 * and enemies on the same spot, run a step or two and read health and score. The fighter is often
 * moved to kCorner or stopped first, so that its own fire does not disturb the numbers.
 */
#include "Arena.h"
#include "actors/weapons/Weapon.h"
#include "utils/ResourceNames.h"

namespace tests {
using namespace zorvanta;

TEST(Collisions, EachShooterHasItsOwnBonusAndFractionsAreDropped) {
    Arena arena;
    arena.battle.hero.setPosition(kCorner);
    arena.profile().heroDamageFactor = 0.5f;
    arena.profile().wingmanDamageFactor = 1.25f;
    const Ref<Enemy> enemy = arena.placeEnemy(kPerch, 1000);

    // A factor is added to 1 and the product is cut to a whole number: 7 * 1.5 = 10.5 gives 10 and
    // 7 * 2.25 = 15.75 gives 15. A bullet with the enemy's mark gets no bonus.
    for (const auto& [mark, damage] : {std::pair{MARK_HERO, 10}, {MARK_WINGMAN, 15}, {MARK_ENEMY, 7}}) {
        const int before = enemy->getHp();
        arena.placeOurBullet(kPerch, 7, mark);
        arena.step(3);
        EXPECT_EQ(before - enemy->getHp(), damage);
    }
    for (const auto& [mark, damage] :
         {std::pair{LASER_HERO, 10}, {LASER_WINGMAN, 15}, {LASER_WINGMAN5, 15}}) {
        const int before = enemy->getHp();
        // A laser hurts within the call, so no step is needed before the health is read.
        arena.game.laserHurt(enemy, mark, {.damage = 7}, kPerch);
        EXPECT_EQ(before - enemy->getHp(), damage);
    }
    EXPECT_EQ(arena.findAll<Armature>("xiaojiguangshouji").size(), 1u);
}

TEST(Collisions, OneBulletHurtsTwoEnemiesButOneEnemyDiesOnce) {
    Arena arena;
    arena.battle.hero.setPosition(kCorner);
    arena.placeEnemy(kPerch, 10);
    arena.placeEnemy(kPerch, 10);
    arena.placeOurBullet(kPerch, 10);
    arena.step();
    EXPECT_EQ(arena.battle.hud.getScore(), 2 * Spawn::kScore);

    const Ref<Enemy> enemy = arena.placeEnemy(kPerch, 10);
    // All three bullets could kill, but the first one does. The late laser hit must not score
    // again either, so the total rises from 200 to 300.
    for (int i = 0; i < 3; ++i) arena.placeOurBullet(kPerch, 10);
    arena.step();
    arena.game.laserHurt(enemy, LASER_HERO, {.damage = 10}, kPerch);
    EXPECT_EQ(arena.battle.hud.getScore(), 3 * Spawn::kScore);
    EXPECT_EQ(arena.timesHeard(sound::kBoomSmall), 3);
    const auto hangsThere = [](const Bullet* bullet) { return bullet->getPosition() == kPerch; };
    EXPECT_EQ(std::ranges::count_if(arena.battle.ourBullets.getActiveBullets(), hangsThere), 2)
        << "the others fly on";
}

TEST(Collisions, RageDoublesTheScoreAndRammingEarnsNone) {
    Arena arena;
    Hero& hero = arena.battle.hero;
    const int fullHealth = hero.getHp();
    // Its health equals what ramming costs it, so the one touch kills it.
    const Ref<Enemy> rammer = arena.placeEnemy(hero.getPosition() - Vec2(0, 15), Spawn::kRamSelfDamage);
    hero.setPlaneState(AirPlane::PLANE_STOP);
    arena.battle.ourBullets.clearAllBullet();
    arena.step();
    EXPECT_EQ(rammer->getHp(), 0);
    EXPECT_EQ(hero.getHp(), fullHealth - Spawn::kRamDamage);
    EXPECT_EQ(arena.battle.hud.getScore(), 0);

    // Starts the rage, so the next kill counts 200 instead of 100.
    arena.game.addWeaponLevel(3, "", {});
    arena.placeEnemy(kPerch, 1);
    arena.placeOurBullet(kPerch, 1);
    arena.step();
    EXPECT_EQ(arena.battle.hud.getScore(), 2 * Spawn::kScore);
}

TEST(Collisions, WhatWasClearedBeforeThePassDoesNoDamage) {
    Arena arena({}, veteran().withWeapon(3));
    const Weapon& weapon = *arena.battle.part<Weapon>();
    arena.expect([&] { return !weapon.getActiveBullets().empty(); }, "a salvo");
    const int fullHealth = arena.battle.hero.getHp();
    const Ref<Enemy> enemy = arena.placeEnemy(kPerch, 1000);
    weapon.getActiveBullets().back()->setPosition(kPerch);
    arena.placeOurBullet(kPerch, 10);
    arena.placeEnemyBullet(arena.battle.hero.getPosition());

    // Everything above already overlaps its target, so the next pass would do damage if this call
    // did not clear it first.
    arena.game.onBeforeBossAngar();
    arena.step(2);
    EXPECT_EQ(enemy->getHp(), 1000);
    EXPECT_EQ(arena.battle.hero.getHp(), fullHealth);
}

TEST(Collisions, ABladeCutsAnEnemyOnceHoweverOftenItTouchesIt) {
    Arena arena({}, veteran().withWeapon(6));
    Weapon& weapon = *arena.battle.part<Weapon>();
    arena.expect([&] { return !weapon.getActiveBullets().empty(); }, "a salvo");
    weapon.setPlaneState(AirPlane::PLANE_STOP);
    arena.battle.hero.setPosition(kCorner);
    arena.battle.ourBullets.clearAllBullet();
    // A factor of 1 doubles the damage, so 2 * getDamage() below is a single cut, although the
    // blade visits the enemy twice for two steps each.
    arena.profile().weaponDamageFactor = 1;
    WeaponBullet& blade = *weapon.getActiveBullets().back();
    const Ref<Enemy> enemy = arena.placeEnemy(kPerch, 10'000);

    for (const Vec2 place : {kPerch, Vec2(400, 300), kPerch}) {
        blade.setPosition(place);
        arena.step(2);
    }
    EXPECT_EQ(enemy->getHp(), 10'000 - 2 * blade.getDamage());
    EXPECT_TRUE(blade.isVisible());
}

TEST(Collisions, AHitCostsHealthAndOneWeaponLevel) {
    Arena arena({}, veteran().withWingman(1));
    Hero& hero = arena.battle.hero;
    arena.game.addWeaponLevel(2, "", {});
    // Either bullet alone takes a quarter. The division drops a fraction, hence the tolerance on
    // the 75 percent.
    arena.placeEnemyBullet(hero.getPosition(), hero.getHp() / 4);
    arena.placeEnemyBullet(hero.getPosition(), hero.getHp() / 4);
    arena.step();

    EXPECT_NEAR(arena.find<ProgressBar>("ProgressBar_Blood")->getPercent(), 75, 0.1f)
        << "the second comes too soon";
    EXPECT_EQ(arena.enemyBulletCount(), 0);
    // A second counted hit would have cost another level.
    for (const FriendlyPlane* plane : arena.findAll<FriendlyPlane>())
        EXPECT_EQ(plane->getCurrWeaponLevel(), 2);
}

}  // namespace tests
