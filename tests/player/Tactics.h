#pragma once

#include <vector>

#include "tests/player/Radar.h"

namespace zorvanta {
class DiamondScene;
}

namespace tests {

/// Where the fighter would like to be if nothing were in the way: at a pick-up, or below the enemy that
/// matters most.
engine::Vec2 chooseGoal(const Battle& battle, const Radar& radar);

/// In the bonus stage: where to meet the lowest diamond that can still be reached at that speed.
engine::Vec2 nextDiamond(const zorvanta::DiamondScene& stage, float speed);

/// How many shots and enemies will reach the escort within a second.
int threatsToEscort(const Battle& battle, const Radar& radar);

/// A straight dash, after which the fighter waits.
struct Move {
    engine::Vec2 destination;
    /// Seconds until the fighter is hit all the same; negative if it gets through.
    float timeToHit;
};

/// Tries dashes in all directions against the threats, and picks the safest that leads towards the goal.
Move planMove(engine::Vec2 position, engine::Vec2 goal, float speed, const std::vector<Threat>& threats);

}  // namespace tests
