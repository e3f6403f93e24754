#pragma once

#include "Barrage.h"
#include "tests/player/Battle.h"
#include "tests/player/Player.h"

namespace bench {

/// The real game in a battle that never lets up. The fighter sweeps from side to side under a finger, with a
/// wingman and missiles, and is hit; a dozen gunships are shot down and replaced; and every enemy bullet that
/// leaves or strikes is fired again.
class BusyBattle {
public:
    /// Returns when the battle is warm.
    BusyBattle(tests::Player& player, int bullets);

    /// One frame of the game, without drawing it.
    void step();
    int flyingBullets() const { return static_cast<int>(battle_.enemyBullets.getActiveBullets().size()); }

private:
    void sweepFinger();
    void replaceEnemies();

    int bullets_;
    tests::Battle battle_;
    Barrage barrage_;
    int frame_ = 0;
};

}  // namespace bench
