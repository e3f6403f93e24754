#pragma once

#include <random>

#include "engine/core/Geometry.h"

namespace bench {

constexpr engine::Size kScreen{480, 800};
constexpr float kFrame = 1.0f / 60;
/// Long enough for every first bullet to have left, and for the pools to be warm.
constexpr int kWarmUpFrames = 600;

/// The enemy's commonest shot.
constexpr char kBulletPicture[] = "orb-pink.png";
constexpr engine::Size kBulletBox{12, 12};

struct Flight {
    engine::Vec2 position;
    engine::Vec2 direction;
    int speed;

    /// One frame on; false once that is off the screen.
    bool advance() {
        position += direction * (static_cast<float>(speed) * kFrame);
        return engine::Rect{0, 0, kScreen.width, kScreen.height}.contains(position);
    }
};

/// The shots of every benchmark: from all along the top, fanning out downwards. Each barrage is the same.
class Barrage {
public:
    Flight next() {
        const float angle = between(-0.25f, 0.25f);
        return {.position = {between(0, kScreen.width), between(0.8f, 1) * kScreen.height},
                .direction = {std::sin(angle), -std::cos(angle)},
                .speed = static_cast<int>(between(120, 300))};
    }

private:
    float between(float low, float high) { return std::uniform_real_distribution(low, high)(chance_); }

    std::minstd_rand chance_;
};

}  // namespace bench
