#pragma once

#include <box2d/b2_world.h>

#include <vector>

#include "Barrage.h"

namespace bench {

/// The floor under a battle's update: Box2D moving the enemy bullets' sensor bodies, and nothing else. No
/// body is made or destroyed: one that leaves the screen is put back at the top.
class BareWorld {
public:
    /// Returns when the bullets are spread over the screen.
    explicit BareWorld(int bullets);

    void step();

private:
    struct Bullet {
        b2Body* body;
        Flight flight;
    };

    b2World world_{b2Vec2(0, 0)};
    Barrage barrage_;
    std::vector<Bullet> bullets_;
};

}  // namespace bench
