/*
 * Checks the planes on the player's side: fighters, wingmen and the escorted freight plane.
 * Fighters and wingmen are mostly built through the Arena, some from extra records passed to it,
 * and their weapon level is then changed while time advances. The visible launchers, summed up as
 * a string of ids, show which guns are in use. That set can differ from the one the weapon level
 * stands for, because a rage keeps its own guns until it ends. Effects on the game are read from
 * the referee, whose take() returns the events reported so far.
 */
#include "actors/heroes/FreightPlane.h"
#include "engine/armature/Armature.h"
#include "tests/actors/Arena.h"

namespace tests {
namespace {

// Hidden launchers are left out, so the result lists the guns in use, in launcher order and with
// repeats: two launchers of id 1 give "1 1". A plane that holds its fire gives an empty string.
std::string gunsOf(const FriendlyPlane& plane) {
    std::string guns;
    for (const Launcher* launcher : plane.getLaunchers()) {
        if (launcher->isVisible())
            guns += format("%s%d", guns.empty() ? "" : " ", launcher->getLauncherData().id);
    }
    return guns;
}

// The name must belong to a descendant, since the result of the search is dereferenced unchecked.
// A node of another type makes the reference cast throw std::bad_cast.
const Armature& armatureOf(const Node& plane, const std::string& name) {
    return dynamic_cast<const Armature&>(*plane.findDescendant(name));
}

TEST(Hero, EachKindFiresTheGunsOfItsLevel) {
    const std::map<int, std::vector<std::string>> sets = {
        {1, {"1 1", "2 2", "3 3 4 4 4", "5 5 6 6 6 7 8 7 8"}},
        {2, {"9", "10", "11", "12"}},
        {3, {"13 14 15", "16 18 17 19", "14 15 20 21 22", "14 15 20 21 22 23 24 25 26"}},
        {4, {"30 31 31", "32 33 34", "35 36 37 38 39", "40 41 42 43 44 45 46"}},
        {9, {"4", "3", "2", "1"}},
    };
    // The record lists five launchers for four levels; the fifth must go unused, as the expected
    // sets for fighter 9 show.
    Arena arena({Arena::Records{
        "Heros", R"(<h id="9" level="1" hp="100" aniName="zhuzhanji1" launcherIds="4:3:2:1:5"/>)"}});
    for (const auto& [id, levels] : sets) {
        Hero& hero = arena.flyHero(id);
        for (const std::string& guns : levels) {
            EXPECT_EQ(gunsOf(hero), guns) << "fighter " << id;
            arena.wait(0.5f);
            // The last pass raises the level beyond the top one, which must leave the guns as they
            // are.
            hero.addWeaponLevel(1);
        }
        // Three seconds are enough for the shots in flight to leave the field, so an empty list
        // proves that nothing new was fired. Firing then resumes with the guns of the top level.
        hero.setPlaneState(AirPlane::PLANE_STOP);
        arena.wait(3);
        EXPECT_TRUE(arena.ourBullets->getActiveBullets().empty());
        hero.setPlaneState(AirPlane::PLANE_FIGHT);
        EXPECT_EQ(gunsOf(hero), levels.back());
    }
    // No record has the id 10, so creation yields null.
    EXPECT_EQ(Hero::createHero(PairInt(10, 1), arena.ourBullets, nullptr).get(), nullptr);
}

// A record may leave a level without a launcher, or name one that there is not: that level fires nothing,
// and the others fire as usual.
TEST(Hero, ALevelWithoutItsGunFiresNothing) {
    struct Case {
        int id;
        std::vector<std::string> levels;
        size_t errors;
    };
    Arena arena({Arena::Records{"Heros", R"(
        <h id="9" level="1" hp="100" aniName="zhuzhanji1" launcherIds="4:3"/>
        <h id="10" level="1" hp="100" aniName="zhuzhanji1" launcherIds="4:999:2:1"/>)"}});
    // A list that is too short is accepted silently, while an unknown launcher id logs one error.
    // Both leave a gap in the levels without moving the later ones: for fighter 10, level 2 is
    // empty and level 3 still fires "2".
    for (const Case& each : {Case{9, {"4", "3", "", ""}, 0}, Case{10, {"4", "", "2", "1"}, 1}}) {
        std::vector<std::string> errors;
        {
            // The watch covers creation alone. Its errors are copied out because it ends with this
            // block.
            const LogWatch log;
            arena.flyHero(each.id);
            errors = log.errors();
        }
        EXPECT_EQ(errors.size(), each.errors);
        // Each also holds for an empty list, so fighter 9 passes here and the size check above
        // carries the weight.
        EXPECT_THAT(errors, testing::Each(HasSubstr("launcher 999")));
        for (size_t level = 0; level < each.levels.size(); ++level) {
            if (level > 0) arena.hero->addWeaponLevel(1);
            EXPECT_EQ(gunsOf(*arena.hero), each.levels[level])
                << "fighter " << each.id << " level " << level + 1;
            arena.wait(0.5f);
        }
        arena.wait(3);
        // A rage falls back to level three, hence index 2, even where that level has no gun.
        EXPECT_EQ(gunsOf(*arena.hero), each.levels[2]) << "after the rage, fighter " << each.id;
    }
}

TEST(Hero, OnlyTheFirstFighterRestartsItsGunsWhenItsLevelIsSet) {
    Arena arena({Arena::Records{
        "Launchers", R"(<l id="1" type="1" params="0:1:0:1:0:9" afterWaitTime="900" bulletId="901"/>
                                               <l id="9" type="1" params="0:2:0:1:0:9" afterWaitTime="900" bulletId="901"/>)"}});
    // The 900 ms between shots is far longer than the ten frames simulated, so a second volley can
    // only come from a restart. Fighter 1 has two guns with one bullet each and fires twice, which
    // makes 4; fighter 2 has one gun with two bullets and fires once, which makes 2.
    for (const auto& [id, shots] : {std::pair{1, 4}, {2, 2}}) {
        arena.ourBullets->clearAllBullet();
        arena.flyHero(id);
        arena.step(5);
        // The level is already the lowest and stays there, yet setting it still counts.
        arena.hero->addWeaponLevel(-1);
        arena.step(5);
        EXPECT_EQ(arena.ourBullets->getActiveBullets().size(), shots) << id;
    }
}

TEST(Hero, AHitProtectsItForAMomentAndHealingStopsAtFull) {
    Arena arena;
    UserData::getInstance()->heroHpFactor = 0;
    Hero& hero = arena.flyHero(1);
    const int full = hero.getHp();
    hero.hurt(10);
    arena.wait(1.4f);
    // Protection ends between 1.4 and 1.6 s after a hit. This one falls inside it and is neither
    // subtracted nor reported, which is why the referee has two events for three hits.
    hero.hurt(10);
    EXPECT_EQ(hero.getHp(), full - 10);
    arena.wait(0.2f);
    hero.hurt(full);
    EXPECT_EQ(hero.getHp(), 0);
    EXPECT_THAT(arena.referee.take(), ElementsAre("hurt", "hurt"));

    // Healing is a percentage of full health, not a number of points.
    hero.addHealth(25);
    EXPECT_EQ(hero.getHp(), full / 4);
    hero.addHealth(100);
    EXPECT_EQ(hero.getHp(), full);
}

TEST(Hero, TheShieldBlinksForItsLastSecondAndANewOneStartsAfresh) {
    Arena arena;
    Hero& hero = arena.flyHero(1);
    hero.addGuard(3);
    const Armature& shield = armatureOf(hero, "hudun");
    const auto hidden = [&] { return !shield.isVisible(); };
    // Of three seconds the first two show a steady shield, so it must not be hidden before 1.9 s
    // and must have blinked by 2.3 s.
    EXPECT_FALSE(arena.waitUntil(hidden, 1.9f));
    EXPECT_TRUE(arena.waitUntil(hidden, 0.4f));
    hero.hurt(10);

    // The new time replaces what was left of the old. The shield is steady again for its first
    // second and is over by 0.9 + 1.2 = 2.1 s; had the times been added up, it would still be on.
    hero.addGuard(2);
    EXPECT_FALSE(arena.waitUntil(hidden, 0.9f));
    hero.setPlaneState(AirPlane::PLANE_STOP);
    // The shield's clock stands still while the plane is stopped, so five seconds pass without an
    // event.
    arena.wait(5);
    EXPECT_THAT(arena.referee.take(), IsEmpty());
    hero.setPlaneState(AirPlane::PLANE_FIGHT);
    arena.wait(1.2f);
    EXPECT_THAT(arena.referee.take(), ElementsAre("guard over"));
    EXPECT_FALSE(hero.getGuarding());
    EXPECT_FALSE(arena.waitUntil([&] { return shield.isVisible(); }, 1));
}

TEST(Hero, AShieldOfNoTimeEndsOnTheNextFrame) {
    Arena arena;
    Hero& hero = arena.flyHero(1);
    for (const float seconds : {0.0f, -1.0f}) {
        hero.addGuard(seconds);
        // The shield does start, and its end is handled by the next frame's update, so the end is
        // reported just as for a normal one.
        ASSERT_TRUE(hero.getGuarding());
        arena.step();
        EXPECT_FALSE(hero.getGuarding()) << seconds;
        EXPECT_FALSE(armatureOf(hero, "hudun").isVisible()) << seconds;
        EXPECT_THAT(arena.referee.take(), ElementsAre("guard over")) << seconds;
    }
}

TEST(Hero, ARageOutlastsAHitAndEndsAtLevelThree) {
    Arena arena;
    Hero& hero = arena.flyHero(2);
    const Armature& plane = armatureOf(hero, hero.getHeroData().aniName);
    // 1 + 7 is cut to the top level, 4, and the loss of two then gives 2. The rage goes on
    // regardless, so the guns are still those of level 4.
    hero.addWeaponLevel(7);
    hero.addWeaponLevel(-2);
    EXPECT_EQ(hero.getCurrWeaponLevel(), 2);
    EXPECT_EQ(gunsOf(hero), "12");

    std::vector<std::string_view> movements = {plane.movementName()};
    for (int frame = 0; frame < 6 * 60; ++frame) {
        arena.step();
        if (plane.movementName() != movements.back()) movements.push_back(plane.movementName());
    }
    EXPECT_THAT(movements, ElementsAre("bianxing", "baozou", "bianxinghou", "zhengchang"));
    // When the rage ends, the level is set to three whatever it was during it, here up from 2.
    EXPECT_THAT(arena.referee.take(), ElementsAre("level 3"));
    EXPECT_EQ(hero.getCurrWeaponLevel(), 3);
    EXPECT_EQ(gunsOf(hero), "11");
}

TEST(Hero, HoldingFireInARageDoesNotCutItsGunsShort) {
    Arena arena;
    Hero& hero = arena.flyHero(2);
    hero.addWeaponLevel(3);
    hero.addWeaponLevel(-1);
    hero.setPlaneState(AirPlane::PLANE_STOP);
    EXPECT_EQ(gunsOf(hero), "");
    // The guns must come back from the running rage and not from the level, which is 3 and would
    // give "11".
    hero.setPlaneState(AirPlane::PLANE_FIGHT);
    EXPECT_EQ(hero.getCurrWeaponLevel(), 3);
    EXPECT_EQ(gunsOf(hero), "12") << "a pause, a boss's rage or a revive leaves the rage its guns";
}

TEST(Hero, InTheHangarItHasNoBodyAndKeepsTheGunsOfItsRage) {
    Arena arena;
    // Created directly and not through flyHero, with no world involved; the updates are therefore
    // made by hand. In flight these four seconds would have ended the rage and left "11".
    Hero& hero = *arena.stage.add(Hero::createHero(PairInt(2, 1), arena.ourBullets, nullptr));
    hero.setIsReadyScene(true);
    hero.setCurrWeaponLevel(kRageLevel);
    for (int frame = 0; frame < 4 * 60; ++frame) hero.Update(kFrame);
    EXPECT_EQ(hero.getBody(), nullptr);
    EXPECT_FALSE(hero.getBoosting());
    EXPECT_EQ(gunsOf(hero), "12");
}

TEST(Hero, OnlyTheThirdFighterAimsAndOnlyWithinRange) {
    Arena arena;
    const Hero& aiming = arena.flyHero(3);
    // The fighter is at (240, 100) and its range is 800, exclusive: an enemy at exactly 800 is
    // ignored and one at 799 is aimed at. The third enemy is offset by (300, 400), a distance of
    // 500, so it is nearer and wins; dividing by 500 gives (0.6, 0.8).
    arena.placeEnemy({240 + 800, 100});
    EXPECT_EQ(aiming.getAutoShootDirection(nullptr), kUp);
    arena.placeEnemy({240 - 799, 100});
    EXPECT_EQ(aiming.getAutoShootDirection(nullptr), Vec2(-1, 0));
    arena.placeEnemy({240 + 300, 100 + 400});
    EXPECT_THAT(aiming.getAutoShootDirection(nullptr), IsAt(Vec2(0.6f, 0.8f)));
    EXPECT_EQ(arena.flyHero(1).getAutoShootDirection(nullptr), kUp);
}

TEST(Wingman, FiresFromBothSidesAndAfterARageKeepsItsLevelButNotItsGuns) {
    Arena arena({Arena::Records{"Wingmans", R"(<w id="9" level="1" type="1" aniName="liaoji1"
                                    leftLauncherIds="900:2:3:4" rightLauncherIds="900:6:7:8"/>
                                 <w id="10" level="1" type="2"/>)"}});
    Wingman& wingman = arena.flyWingman(9);
    wingman.Update(kFrame);
    std::vector<float> muzzles;
    for (const Bullet* bullet : arena.ourBullets->getActiveBullets()) {
        muzzles.push_back(bullet->getPosition().x);
        EXPECT_EQ(bullet->getBulletMark(), MARK_WINGMAN);
    }
    EXPECT_THAT(muzzles, ElementsAre(140, 340));

    wingman.setCurrWeaponLevel(4);
    // This change comes during the rage and does not last: the level reads 4 once the rage is
    // over.
    wingman.setCurrWeaponLevel(2);
    wingman.setPlaneState(AirPlane::PLANE_STOP);
    // The rage's clock also stops with the plane. Its three seconds are spent after firing
    // resumes, so the guns change between 2.9 and 3.1 s.
    arena.wait(4);
    wingman.setPlaneState(AirPlane::PLANE_FIGHT);
    arena.wait(2.9f);
    EXPECT_EQ(gunsOf(wingman), "4 8");
    arena.wait(0.2f);
    EXPECT_EQ(gunsOf(wingman), "3 7");
    EXPECT_EQ(wingman.getCurrWeaponLevel(), 4);
    // The loss is counted from the kept level 4 and not from the guns of level three, so it leads
    // to level 2.
    wingman.addWeaponLevel(-2);
    EXPECT_EQ(gunsOf(wingman), "2 6");

    EXPECT_EQ(wingman.laserMark(), LASER_WINGMAN);
    EXPECT_EQ(arena.flyWingman(5).laserMark(), LASER_WINGMAN5);
    EXPECT_EQ(Wingman::createWingman(PairInt(10, 1), arena.ourBullets).get(), nullptr);
}

TEST(Wingman, ALevelWithoutItsGunsFiresNothing) {
    Arena arena({Arena::Records{"Wingmans", R"(<w id="9" level="1" type="1" aniName="liaoji1"
                                    leftLauncherIds="900:2" rightLauncherIds="900:999:7"/>)"}});
    std::vector<std::string> errors;
    {
        const LogWatch log;
        arena.flyWingman(9);
        errors = log.errors();
    }
    EXPECT_THAT(errors, ElementsAre(HasSubstr("launcher 999")));
    // The sides are looked up separately. Level 2 loses its right gun to the unknown id 999, level
    // 3 has no left entry and level 4 has neither.
    const std::vector<std::string> levels = {"900 900", "2", "7", ""};
    for (size_t level = 0; level < levels.size(); ++level) {
        if (level > 0) arena.wingman->addWeaponLevel(1);
        EXPECT_EQ(gunsOf(*arena.wingman), levels[level]) << "level " << level + 1;
        arena.wait(0.5f);
    }
    arena.wait(3);
    EXPECT_EQ(gunsOf(*arena.wingman), levels[2]) << "after the rage";
}

TEST(Escort, LooksDamagedFromHalfHealthAndDriftsWithItsBody) {
    Arena arena;
    FreightPlane& escort = *arena.stage.add(FreightPlane::create(&arena.world));
    const Armature& picture = armatureOf(escort, "keji");
    const std::string whole(picture.movementName());
    // Half of 101 is 50.5. The first hit leaves 51, just above it, and the next leaves 50, which
    // switches the picture.
    escort.initHP(101);
    escort.hurt(50);
    EXPECT_FALSE(escort.getPlayedHalfAnimation());
    EXPECT_NE(picture.getColor(), kWhite);
    escort.hurt(1);
    EXPECT_TRUE(escort.getPlayedHalfAnimation());
    EXPECT_NE(picture.movementName(), whole);
    escort.hurt(60);
    // Unlike an enemy's or a fighter's, this health is not held at 0.
    EXPECT_EQ(escort.getCurrHP(), -10);

    escort.setPosition({200, 500});
    escort.moveForever();
    arena.fire(kPlain, {{300, 450}});  // Within reach of the wing at the first turn only.
    arena.wait(1);
    EXPECT_FALSE(arena.touched(Category::EnemyBullet, Category::FreightPlane));
    arena.wait(1);
    EXPECT_THAT(escort.getPosition(), IsAt(Vec2(250, 450)));
    EXPECT_TRUE(arena.touched(Category::EnemyBullet, Category::FreightPlane));
    // The path closes after 1 + 1 + 14 = 16 seconds, back where it began.
    arena.wait(14);
    EXPECT_THAT(escort.getPosition(), IsAt(Vec2(200, 500)));
}

}  // namespace
}  // namespace tests
