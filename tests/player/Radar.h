#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace zorvanta {
class Enemy;
}

namespace tests {

struct Battle;

/// Something that hurts: an upright box that is taken to fly straight on.
struct Threat {
    engine::Vec2 center;
    engine::Vec2 halfSize;
    engine::Vec2 velocity;

    /// The first moment within `seconds` at which the box, grown by `margin`, covers a point that starts at
    /// `from` and moves at `speed`; negative if there is none.
    float timeToReach(engine::Vec2 from, engine::Vec2 speed, float margin, float seconds) const;
};

/// An enemy on the screen.
struct Target {
    const zorvanta::Enemy* enemy;
    engine::Vec2 velocity;
};

/// What an onlooker can tell of a battle: where things are, and from the frame before, how they move.
class Radar {
public:
    /// To be called in every frame.
    void track(const Battle& battle);
    /// After frames in which it did not look.
    void forget() {
        bullets_.clear();
        enemies_.clear();
    }
    /// Brings the lists up to date.
    void scan(const Battle& battle);

    const std::vector<Threat>& threats() const { return threats_; }
    const std::vector<Target>& targets() const { return targets_; }

private:
    struct Track {
        std::uint64_t serial;
        engine::Vec2 position;
        engine::Vec2 velocity;
    };

    template <class Actors, class Guess>
    void follow(const Actors& actors, std::vector<Track>& tracks, Guess guessVelocity);
    void scanEnemy(const zorvanta::Enemy& enemy, engine::Vec2 velocity);

    // One track for each actor of the battle's sets, in their order.
    std::vector<Track> bullets_;
    std::vector<Track> enemies_;
    std::vector<Track> previous_;

    std::vector<Threat> threats_;
    std::vector<Target> targets_;
};

}  // namespace tests
