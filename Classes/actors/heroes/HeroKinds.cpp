/*
 * Holds the gun tables of the four fixed kinds of fighter and mounts them when the fighter is set
 * up. A row names a launcher, its place relative to the plane and the levels it serves. Without a
 * lastLevel it serves its own level only, and without an offset it sits at the centre. All the
 * guns are mounted at once, and the weapon level then decides which of them fire.
 */
#include "actors/heroes/HeroKinds.h"

#include "actors/launchers/Launcher.h"

namespace zorvanta {
namespace {

// clang-format off
constexpr Gun kHero1Guns[] = {
    {.launcher = 1, .offset = {-15, 0}, .level = 1},
    {.launcher = 1, .offset = {15, 0}, .level = 1},
    {.launcher = 2, .offset = {-20, 0}, .level = 2},
    {.launcher = 2, .offset = {20, 0}, .level = 2},
    {.launcher = 3, .offset = {-15, 0}, .level = 3},
    {.launcher = 3, .offset = {15, 0}, .level = 3},
    {.launcher = 4, .offset = {-25, 0}, .level = 3},
    {.launcher = 4, .offset = {25, 0}, .level = 3},
    {.launcher = 4, .level = 3},
    {.launcher = 5, .offset = {-15, 0}, .level = 4},
    {.launcher = 5, .offset = {15, 0}, .level = 4},
    {.launcher = 6, .offset = {-25, 0}, .level = 4},
    {.launcher = 6, .offset = {25, 0}, .level = 4},
    {.launcher = 6, .level = 4},
    {.launcher = 7, .offset = {-35, -10}, .level = 4},
    {.launcher = 8, .offset = {35, -10}, .level = 4},
    {.launcher = 7, .offset = {-45, -15}, .level = 4},
    {.launcher = 8, .offset = {45, -15}, .level = 4},
};

// No launcher is shared here, so each level change replaces the one gun that fires.
constexpr Gun kHero2Guns[] = {
    {.launcher = 9, .level = 1},
    {.launcher = 10, .level = 2},
    {.launcher = 11, .level = 3},
    {.launcher = 12, .level = 4},
};

// Launchers 14 and 15 serve levels 1, 3 and 4 but not 2, where four others take over. Launchers 20
// to 22 stay from level 3 into 4, so five guns carry on with their cycles when a rage starts from
// level 3, and four more join them.
constexpr Gun kHero3Guns[] = {
    {.launcher = 13, .level = 1},
    {.launcher = 14, .level = 1, .lastLevel = 4, .skippedLevel = 2},
    {.launcher = 15, .level = 1, .lastLevel = 4, .skippedLevel = 2},
    {.launcher = 16, .level = 2},
    {.launcher = 18, .level = 2},
    {.launcher = 17, .level = 2},
    {.launcher = 19, .level = 2},
    {.launcher = 20, .level = 3, .lastLevel = 4},
    {.launcher = 21, .level = 3, .lastLevel = 4},
    {.launcher = 22, .level = 3, .lastLevel = 4},
    {.launcher = 23, .level = 4},
    {.launcher = 24, .level = 4},
    {.launcher = 25, .level = 4},
    {.launcher = 26, .level = 4},
};

// The levels have 3, 3, 5 and 7 guns, and none is shared between levels. Side guns come in pairs
// with mirrored offsets, so a change to one side needs the same change on the other.
constexpr Gun kHero4Guns[] = {
    {.launcher = 30, .level = 1},
    {.launcher = 31, .offset = {-15, 0}, .level = 1},
    {.launcher = 31, .offset = {15, 0}, .level = 1},
    {.launcher = 32, .level = 2},
    {.launcher = 33, .offset = {-10, 0}, .level = 2},
    {.launcher = 34, .offset = {10, 0}, .level = 2},
    {.launcher = 35, .level = 3},
    {.launcher = 36, .offset = {-10, 0}, .level = 3},
    {.launcher = 37, .offset = {-20, -5}, .level = 3},
    {.launcher = 38, .offset = {10, 0}, .level = 3},
    {.launcher = 39, .offset = {20, -5}, .level = 3},
    {.launcher = 40, .level = 4},
    {.launcher = 41, .offset = {-10, 0}, .level = 4},
    {.launcher = 42, .offset = {-20, -5}, .level = 4},
    {.launcher = 43, .offset = {10, 0}, .level = 4},
    {.launcher = 44, .offset = {20, -5}, .level = 4},
    {.launcher = 45, .offset = {-75, 15}, .level = 4},
    {.launcher = 46, .offset = {75, 15}, .level = 4},
};
// clang-format on

}  // namespace

void Hero1::mountGuns() {
    for (const Gun& gun : kHero1Guns) mountGun(gun);
}

// The base call must come first, as getLaunchers lists the guns that fire after the switch. If a
// lower level is ignored during a rage, the launchers reset here are those of the rage, which are
// still firing.
void Hero1::setCurrWeaponLevel(int level) {
    Hero::setCurrWeaponLevel(level);
    for (Launcher* launcher : getLaunchers()) launcher->resetData();
}

void Hero2::mountGuns() {
    for (const Gun& gun : kHero2Guns) mountGun(gun);
}

void Hero3::mountGuns() {
    for (const Gun& gun : kHero3Guns) mountGun(gun);
}

void Hero4::mountGuns() {
    for (const Gun& gun : kHero4Guns) mountGun(gun);
}

}  // namespace zorvanta
