/*
 * Checks what a pause holds still and what it lets run on. The tests bring the battle to a
 * delicate moment, such as a charging laser, an arriving boss or a dead fighter, pause it for
 * longer than that moment would last, and then look at health, positions and firing. Resuming goes
 * either through the button and its countdown or straight through the game manager, which skips
 * the countdown.
 */
#include "Arena.h"
#include "logic/MapLayer.h"
#include "tests/game-support/FullDisk.h"
#include "ui/battle/Story.h"
#include "ui/battle/UIPauseLayer.h"
#include "ui/battle/UIResurrectionLayer.h"
#include "ui/dialogs/SavedProgressDialog.h"

namespace tests {
using namespace zorvanta;

namespace {

// The button just starts the countdown, so the helper returns once the battle really runs again.
void resume(Arena& arena) {
    arena.tap("Button_Go");
    arena.expect([&] { return !arena.game.getisPause(); }, "the countdown");
}

}  // namespace

TEST(Pause, AMessageThatTheProgressIsNotKeptPausesTheBattleUnderIt) {
    Arena arena({.waves = {{.hp = 100'000, .moves = "901:1", .gun = kPulseLaser}}});
    const int fullHealth = arena.battle.hero.getHp();
    {
        // The disk is full for this one save; the scope ends before the dialog is awaited.
        const FullDisk full;
        arena.profile().saveData();
    }
    arena.waitFor<SavedProgressDialog>();
    EXPECT_TRUE(arena.game.getisPause());
    EXPECT_TRUE(arena.sees<UIPauseLayer>());
    // Long enough for the laser to have hit a running battle: after the resume below, the pulse
    // lands within 5 s.
    arena.wait(5);
    EXPECT_EQ(arena.battle.hero.getHp(), fullHealth);
    arena.screenshot("battle/saved-progress-notice");

    // Closing the message uncovers the pause layer, and the battle stays paused until its own
    // button is tapped.
    arena.tap("Button_Ok");
    arena.waitUntilGone<SavedProgressDialog>();
    arena.wait(2);
    EXPECT_TRUE(arena.game.getisPause()) << "the player resumes it";
    resume(arena);
    arena.expect([&] { return arena.battle.hero.getHp() < fullHealth; }, "the pulse", 5);
}

TEST(Pause, HoldsChargesMissilesAndShotsButNotTheBackdropOrTheCoolDowns) {
    Arena arena(
        {.waves =
             {{.hp = 100'000, .moves = "901:1", .gun = kPulseLaser},
              {.milliseconds = 300, .look = "daodan", .kind = MoveType::FlyThrough, .moves = "903:3000"}}},
        veteran().withNukes(2));
    // A bomb without damage leaves both enemies alive, so that they can still be charging when the
    // pause comes. Its cool-down of 4 s is shorter than the pause of 5 s, which lets the second
    // bomb be used right after the resume.
    arena.profile().nukeDamage = 0;
    arena.profile().nukeCD = 4;
    arena.tap("Button_Nuke");
    arena.expect(
        [&] {
            return arena.sees<Armature>("jiguangqiandonghua") && arena.sees<Armature>("daodanqiandonghua");
        },
        "the charge and the warning");
    arena.tap("Button_Pause");

    // Enemies and the fighter's shots go into one list, so a shot fired or lost during the pause
    // shows up as well as one that moved.
    const auto places = [&] {
        std::vector<Vec2> all;
        for (const Node* node : arena.battle.enemies.getCurrEnemys()) all.push_back(node->getPosition());
        for (const Node* node : arena.battle.ourBullets.getActiveBullets())
            all.push_back(node->getPosition());
        return all;
    };
    const std::vector<Vec2> before = places();
    const Node& mapPlane = *arena.battle.part<MapLayer>()->getChildren().back();
    const Vec2 mapBefore = mapPlane.getPosition();
    const int fullHealth = arena.battle.hero.getHp();
    arena.wait(5);
    EXPECT_EQ(places(), before);
    EXPECT_EQ(arena.battle.hero.getHp(), fullHealth);
    EXPECT_NE(mapPlane.getPosition(), mapBefore);

    resume(arena);
    // Had the charge run on during the pause, the pulse would have hit by now.
    arena.step(2);
    EXPECT_EQ(arena.battle.hero.getHp(), fullHealth) << "the rest of the charge is left to dodge in";
    EXPECT_TRUE(arena.sees<Armature>("daodanqiandonghua"));
    arena.tap("Button_Nuke");
    EXPECT_EQ(arena.profile().getNukeNum(), 0);
    // Exactly one pulse has landed, so the pause neither dropped nor doubled it.
    arena.expect([&] { return arena.battle.hero.getHp() == fullHealth - kPulseDamage; }, "the pulse", 3);
}

TEST(Pause, HoldsEveryStepOfABossesArrivalAndRage) {
    Arena arena({.mode = GameMode::Boss, .waves = {Spawn::boss(1, 100'000)}});
    const auto& enemies = arena.battle.enemies.getCurrEnemys();
    // Pauses for 6 s, longer than the steps being tested, and checks that the fighter holds its
    // fire both during the pause and just after it. It is used during the warning, after the boss
    // appears and during its rage.
    const auto pauseAWhile = [&] {
        arena.tap("Button_Pause");
        arena.wait(6);
        EXPECT_FALSE(arena.isFiring());
        resume(arena);
        arena.step(2);
        EXPECT_FALSE(arena.isFiring()) << "the truce outlasts the pause";
    };

    arena.expect([&] { return arena.sees<Armature>("bossjinggao"); }, "the warning");
    pauseAWhile();
    EXPECT_TRUE(enemies.empty());
    arena.expect([&] { return !enemies.empty(); }, "the boss");
    pauseAWhile();
    arena.expect([&] { return arena.isFiring(); }, "the end of the truce", 1);

    // A hit of 60,000 on a boss made with 100,000 sends it into its rage, and it must still be at
    // the same spot after the pause.
    arena.game.laserHurt(enemies.back(), LASER_HERO, {.damage = 60'000}, kPerch);
    pauseAWhile();
    EXPECT_EQ(enemies.back()->getPosition(), kPerch);
    arena.expect([&] { return arena.isFiring(); }, "the end of the rage's transformation", 3);
}

TEST(Pause, NeitherResumingNorABossLetsADeadFighterFire) {
    Arena arena;
    arena.killHero();
    arena.game.pauseGame();
    // The offer to revive normally comes about two seconds after the death. Three paused seconds
    // do not bring it, and it follows within 2.1 s of the resume.
    arena.wait(3);
    EXPECT_FALSE(arena.sees<UIResurrectionLayer>());
    arena.game.resumeGame();
    EXPECT_FALSE(arena.isFiring());
    // The end of a boss's rage normally gives the fire back, which must not happen for a dead
    // fighter.
    arena.game.onBeforeBossAngar();
    arena.game.onAfterBossAngar();
    EXPECT_FALSE(arena.isFiring());
    arena.waitFor<UIResurrectionLayer>(2.1f);
}

TEST(Pause, AStoryThatIsSlidingInCanStillBeTappedAway) {
    Arena arena({.stories = {StoryType::Boss}});
    arena.killHero();
    // The warning comes just before the offer to revive is due, so the story is still sliding in
    // when that layer opens over the battle.
    arena.wait(1.9f);
    arena.game.bossWarningCallBack();
    arena.waitFor<UIResurrectionLayer>();
    arena.tapThroughStory();
    EXPECT_FALSE(arena.sees<Story>());
    arena.wait(2);
    EXPECT_FALSE(arena.isFiring());
}

}  // namespace tests
