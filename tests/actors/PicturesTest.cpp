// Draws each pattern and weapon in flight. The pictures stay in build/screens/actors for a person to look at.
#include "tests/actors/Arena.h"

namespace tests {
namespace {

/// Saves the frame, and says whether anything bright is drawn near the point.
bool showsSomethingAt(Arena& arena, const std::string& name, Vec2 point) {
    // The picture is taken before any check, so it is there to look at even when the check fails.
    const Image picture = arena.stage.screenshot("actors/" + name);
    for (int dy = -6; dy <= 6; ++dy) {
        for (int dx = -6; dx <= 6; ++dx) {
            // Positions count upwards from the bottom and picture rows downwards from the top,
            // hence height minus y. Clamping keeps the 13 by 13 square inside the picture when the
            // point lies at or beyond an edge.
            const Color pixel =
                picture.at(std::clamp<int>(point.x + dx, 0, picture.width() - 1),
                           std::clamp<int>(picture.height() - point.y + dy, 0, picture.height() - 1));
            // The strongest channel decides, so a pure red or blue bullet counts as much as a
            // white one. The background around a checked point has to stay at 100 or below in all
            // three.
            if (std::max({pixel.r, pixel.g, pixel.b}) > 100) return true;
        }
    }
    return false;
}

TEST(Pictures, EveryPatternIsDrawnInOneCall) {
    // The place in this list gives a pattern both its launcher id and the number of its picture,
    // so a new entry is best added at the end.
    const std::pair<const char*, int> patterns[] = {
        {R"(type="1" params="0:5:24:4:200:240")", kPlain},
        {R"(type="2" params="0:4:40:3:80:100:240")", kPlain},
        {R"(type="3" params="0:7:1:30:120:240")", kPlain},
        {R"(type="5" params="-10:5:15:4:8:250:240")", kAnimated},
        {R"(type="6" params="500:60:20:150")", kPlain},
        {R"(type="7" params="4:16:1:300:130")", kSpinning},
        {R"(type="8" params="9:4:240:120")", kThrown},
        {R"(type="9" params="1:-40:3:8:10:0:50:240")", kPlain},
        {R"(type="10" params="1:0:3:8:11:0:50:240")", kBoomerang},
        {R"(type="11" params="0:5:7:12:250:240")", kPlain},
        {R"(type="12" params="20:70:240:2:4:6")", kPlain},
        {R"(type="5" params="0:3:50:1:0:0:240")", kStoppingMother},
    };
    constexpr int kFirstId = 950;
    std::string records;
    // Ids rise with the list: patterns[i] becomes launcher kFirstId + i, which the loop below
    // counts on when it places the enemy.
    for (int id = kFirstId; const auto& [pattern, bullet] : patterns) {
        // The long wait after the cycle keeps a pattern from starting over during the 1.5 seconds
        // before its picture.
        records += format(R"(<l id="%d" %s bulletId="%d" afterWaitTime="9000"/>)", id++, pattern, bullet);
    }
    Arena arena({Arena::Records{"Launchers", records}});
    // With the fighter and the enemies hidden, neither can light the checked point or add to the
    // count of draw calls.
    arena.hero->setVisible(false);
    arena.enemies->setVisible(false);
    for (std::size_t i = 0; i < std::size(patterns); ++i) {
        Enemy& enemy = arena.placeEnemy({260, 560}, kFirstId + i);
        arena.wait(1.5f);
        const Vec2 bullet = arena.bullets->getActiveBullets().back()->getPosition();
        EXPECT_TRUE(showsSomethingAt(arena, format("pattern-%02zu", i + 1), bullet)) << patterns[i].first;
        EXPECT_EQ(arena.stage.snapshot().drawCalls, 1);
        // Kills the enemy, so that its launcher does not fire into the next pattern's picture; the
        // bullets already in flight are cleared separately.
        enemy.hurt(100);
        arena.bullets->clearAllBullet();
    }
    // The counterpart of the checks above: with the bullets cleared, the same kind of look has to
    // find nothing bright.
    EXPECT_FALSE(showsSomethingAt(arena, "cleared", arena.bullets->getActiveBullets().back()->getPosition()));
}

TEST(Pictures, EveryWeaponAndWingman) {
    Arena arena;
    WaveData entry = Arena::wave(MoveType::Shooter, "raider");
    entry.moveParams[1] = 0;
    Enemy& target = *arena.enemies->createEnemy(entry);
    arena.step();
    target.setPosition({350, 700});
    arena.referee.target = &target;
    arena.hero->setPositionY(200);
    for (int id = 1; id <= 8; ++id) {
        arena.armWeapon(id).changeWeaponLevel(3);
        // The fighter is at a height of 200, so a bullet above 420 is well clear of it, and what
        // lights up there is not the fighter.
        const auto isAway = [](const WeaponBullet* bullet) { return bullet->getPosition().y > 420; };
        // Bound after armWeapon, so that it is the list of the weapon now in use, and by
        // reference, so that the wait below sees it change.
        const auto& flying = arena.weapon->getActiveBullets();
        // Has to be an ASSERT: the next line dereferences the bullet that this wait has found.
        ASSERT_TRUE(arena.waitUntil([&] { return std::ranges::any_of(flying, isAway); }));
        const Vec2 bullet = (*std::ranges::find_if(flying, isAway))->getPosition();
        arena.stage.step();  // Lets a trail catch up with its bullet.
        EXPECT_TRUE(showsSomethingAt(arena, format("weapon-%d", id), bullet)) << id;
    }
    // Keeps the last weapon out of the wingmen's pictures.
    arena.weapon->setVisible(false);
    for (int id = 1; id <= 6; ++id) {
        arena.ourBullets->clearAllBullet();
        arena.flyWingman(id).setCurrWeaponLevel(3);
        arena.wait(1.05f);
        // A fixed point at the fighter's height, so this check does not depend on finding a
        // bullet.
        EXPECT_TRUE(showsSomethingAt(arena, format("wingman-%d", id), {340, 200})) << id;
    }
}

TEST(Pictures, EveryFighterAtEveryLevel) {
    Arena arena;
    for (int id = 1; id <= 4; ++id) {
        // The fighter is made once and then taken through its four levels. Bullets of the level
        // before are cleared first, so that the shot found below belongs to the level under test.
        for (Hero& hero = arena.flyHero(id); const int level : {1, 2, 3, 4}) {
            arena.ourBullets->clearAllBullet();
            hero.setCurrWeaponLevel(level);
            arena.wait(1.2f);
            const auto& flying = arena.ourBullets->getActiveBullets();
            const auto shot =
                std::ranges::find_if(flying, [](Bullet* bullet) { return bullet->getPosition().y > 250; });
            // When no bullet in the list is above 250, the check falls on the middle of the field,
            // so the fighter passes only if something else is drawn there.
            const Vec2 lit = shot == flying.end() ? Vec2(240, 500) : (*shot)->getPosition();
            EXPECT_TRUE(showsSomethingAt(arena, format("fighter-%d-%d", id, level), lit))
                << id << " " << level;
        }
    }
}

TEST(Pictures, EnemyLasersAndPickUps) {
    Arena arena;
    // The two enemies stand at the x of the points checked below, each 420 pixels above its point.
    for (const auto& [x, launcher] : {std::pair{100, kPulse}, {232, kBeam}}) {
        WaveData entry = Arena::wave(MoveType::Shooter, "raider");
        entry.moveParams[1] = 0;
        entry.launcherPos = {1};
        entry.launcherIds = {{launcher}};
        Enemy& enemy = *arena.enemies->createEnemy(entry);
        arena.step();
        enemy.setPosition({x, 720});
        enemy.hurt(30);
    }
    arena.wait(1.6f);
    // The pick-ups start at x 370, well to the right of both checked points.
    arena.items->createFallItems({1, 4, 2, 4, 3, 4, 4, 1, 5, 1, 6, 1, 7, 1, 11, 3}, {370, 400});
    EXPECT_TRUE(showsSomethingAt(arena, "lasers-charging", {232, 300}));
    arena.wait(0.5f);
    EXPECT_TRUE(showsSomethingAt(arena, "lasers-firing", {100, 300}));
}

}  // namespace
}  // namespace tests
