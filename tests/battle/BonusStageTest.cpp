/*
 * Checks which kills of a gold plane open the bonus stage, and that the battle underneath keeps
 * its clock and score. Gold planes get 1 health, so whatever touches them first decides the kill.
 */
#include "Arena.h"
#include "actors/weapons/Weapon.h"
#include "engine/scene/Director.h"
#include "scene/DiamondScene.h"
#include "tests/player/Autopilot.h"

namespace tests {
using namespace zorvanta;

TEST(BonusStage, TwoGoldPlanesInOneFrameOpenOneAndTheBattleGoesOnAfterIt) {
    Arena arena;
    Autopilot pilot(arena);
    for (const Vec2 place : {Vec2(100, 600), Vec2(400, 600)}) {
        arena.placeEnemy(place, 1, WaveData::kGoldPlaneFlag);
        arena.placeOurBullet(place, 1);
    }
    // The weak reference turns null when the stage is gone, which ends the pilot's play below.
    const Weak<DiamondScene> stage = &arena.waitFor<DiamondScene>();
    const float clock = arena.battle.hud.getElapsedTime();

    const BattleReport report = pilot.playUntil([&] { return !stage; }, 60);
    ASSERT_TRUE(arena.game.isOnStage()) << "no second stage lay under the first";
    EXPECT_GT(arena.profile().getDiamondSceneScore(), 0);
    EXPECT_EQ(report.score, 2 * Spawn::kScore + arena.profile().getDiamondSceneScore());
    // The clock was read as the stage opened, so equal times mean that it stood still meanwhile.
    EXPECT_EQ(report.seconds, clock);
    arena.wait(3);
    EXPECT_TRUE(arena.game.isOnStage() && arena.isFiring());
}

TEST(BonusStage, TheNBombOpensItButTheWeaponAndRammingDoNot) {
    Arena arena({}, veteran().withWeapon(3).withNukes(1));
    Weapon& weapon = *arena.battle.part<Weapon>();
    arena.expect([&] { return !weapon.getActiveBullets().empty(); }, "a salvo");
    // With the ordinary bullets gone, only the salvo and the ramming are left to kill the two
    // planes.
    arena.battle.ourBullets.clearAllBullet();
    weapon.getActiveBullets().back()->setPosition(kPerch);
    arena.placeEnemy(kPerch, 1, WaveData::kGoldPlaneFlag);
    arena.battle.hero.setPosition({400, 100});
    arena.placeEnemy({400, 100}, 1, WaveData::kGoldPlaneFlag);
    arena.step();
    EXPECT_TRUE(arena.battle.enemies.getCurrEnemys().empty());
    EXPECT_FALSE(Director::instance().isChangingScene());

    arena.placeEnemy({100, 600}, 1, WaveData::kGoldPlaneFlag);
    arena.tap("Button_Nuke");
    arena.waitFor<DiamondScene>();
}

}  // namespace tests
