/*
 * Checks how the fighter and its wingman move and how long a battle step is. The steering tests
 * compare finger paths with exact positions. The frame tests rely on the step being the mean of
 * all frames so far, which evens out hitches, and step the director by hand to feed it unusual
 * frame times.
 */
#include <gmock/gmock.h>

#include "Arena.h"
#include "actors/heroes/Wingman.h"
#include "actors/weapons/Weapon.h"
#include "engine/scene/Director.h"

namespace tests {
using namespace zorvanta;

TEST(Steering, TheFighterFollowsTheFingersMovementAndStaysOnTheScreen) {
    Arena arena({.height = 720});
    Hero& hero = arena.battle.hero;
    EXPECT_EQ(hero.getPosition(), Vec2(240, 200));

    // The drags add up. From (240, 200) the first leads to (290, 160), and a touch without
    // movement changes nothing. The long ones stop 25 units from the sides and 40 from the bottom
    // and the top: 720 - 40 = 680.
    const std::pair<Vec2, Vec2> dragsAndPlaces[] = {
        {{50, -40}, {290, 160}}, {{0, 0}, {290, 160}}, {{900, -900}, {455, 40}}, {{-900, 900}, {25, 680}}};
    for (const auto& [drag, place] : dragsAndPlaces) {
        arena.drag({200, 300}, Vec2(200, 300) + drag);
        EXPECT_EQ(hero.getPosition(), place);
    }
}

TEST(Steering, ASecondFingerTakesOverAndAPauseKeepsItsGrip) {
    Arena arena;
    Hero& hero = arena.battle.hero;
    arena.press({200, 300}, 0);
    arena.press({300, 300}, 1);
    // Movement counts from the latest touch point, whichever finger made it. The second finger
    // came down at x = 300, so the first one moving to 210 shifts the fighter by -90, from 240 to
    // 150.
    arena.moveTo({210, 300}, 0);
    EXPECT_EQ(hero.getPosition(), Vec2(150, 200));

    arena.game.pauseGame();
    // A move during the pause neither steers nor shifts the grip, which stays at (210, 300). The
    // next move to (320, 360) therefore adds (110, 60) and gives (260, 260).
    arena.moveTo({320, 350}, 1);
    EXPECT_EQ(hero.getPosition(), Vec2(150, 200));
    arena.game.resumeGame();
    arena.moveTo({320, 360}, 1);
    EXPECT_EQ(hero.getPosition(), Vec2(260, 260));
}

TEST(Frame, TheWingmanHurriesTheMoreTheFartherBehindItIs) {
    Arena arena({}, veteran().withWingman(1));
    Wingman& wingman = *arena.find<Wingman>();
    // One frame at 500 units a second, about 8.33 units. A gap of 8 is closed exactly without
    // overshooting, 40 is flown at the plain pace, and 45 and 130 at 2.5 and 3.5 times that pace.
    constexpr float kStride = 500.0f / 60;
    for (const auto& [behind, flown] :
         {std::pair{8.0f, 8.0f}, {40, kStride}, {45, 2.5f * kStride}, {130, 3.5f * kStride}}) {
        const Vec2 start = arena.battle.hero.getPosition() - Vec2(behind, 0);
        wingman.setPosition(start);
        arena.step();
        EXPECT_NEAR(wingman.getPosition().x - start.x, flown, 0.01f);
    }
}

TEST(Frame, AHitchHardlyLengthensTheStep) {
    Arena arena;
    arena.wait(10);
    const float before = arena.battle.hud.getElapsedTime();
    // About 600 frames of 1/60 s and one of a whole second have a mean of 11 / 601, roughly 0.0183
    // s.
    Director::instance().step(1);
    EXPECT_NEAR(arena.battle.hud.getElapsedTime() - before, 0.018f, 0.0005f);
}

TEST(Frame, AnHourAndAHalfOfFramesStillStepByTheirMean) {
    Arena arena;
    // A paused battle counts its frames too, and costs little.
    arena.game.pauseGame();
    // 324,000 frames add up to 5,400 s. At that size neighbouring floats lie about 0.0005 apart,
    // so a total kept in one would round each frame of 0.0167 s noticeably; the tolerance below
    // leaves no room for such a drift.
    for (int frame = 0; frame < 90 * 60 * 60; ++frame) Director::instance().step(Stage::kFrame);
    arena.game.resumeGame();
    const float before = arena.battle.hud.getElapsedTime();
    arena.step(60);
    EXPECT_NEAR(arena.battle.hud.getElapsedTime() - before, 1, 1e-4);
}

TEST(Frame, UnknownEquipmentFliesFighterOneAlone) {
    Arena arena({}, veteran().with([](UserData& user) {
        user.setCurrHeroId(77);
        user.setCurrWingmanId(77);
        user.setCurrWeaponId(-3);
    }));
    arena.wait(1);
    EXPECT_EQ(arena.battle.hero.getHeroData().id, 1);
    EXPECT_FALSE(arena.sees<Wingman>() || arena.sees<Weapon>());
    EXPECT_TRUE(arena.isFiring());
}

}  // namespace tests
