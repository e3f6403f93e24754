#pragma once

#include <functional>

#include "engine/core/Geometry.h"

namespace engine {

/// One finger, in stage coordinates.
struct Touch {
    int id = 0;
    Vec2 location{0};
    Vec2 previous{0};
    Vec2 start{0};
};

/// How a node takes part in touches. New touches are offered to visible nodes, the last drawn first.
struct TouchHandlers {
    /// Returns whether the node claims the touch; only then does it hear the rest of it.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// A mouse wheel turned by `notches` (up is positive); returns whether the node used it.
    std::function<bool(Vec2 location, float notches)> wheel;
    /// Whether a claimed touch is kept from the nodes below.
    bool swallow = false;
};

enum class Key { Other = 0, Back = 6, Backspace = 7, Return = 10, Menu = 18 };

/// Every visible node with key handlers hears every key, the last drawn first.
struct KeyHandlers {
    std::function<void(Key)> pressed;
    std::function<void(Key)> released;
};

}  // namespace engine
