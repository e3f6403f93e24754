#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ease.h"
#include "engine/core/Geometry.h"

namespace engine {

/// A bone's state at one moment, relative to its parent.
struct Pose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
    Color tint;
    int frame = 0;

    Transform transform() const { return Transform::of(position, rotation, scale); }
};

/// How one property of a bone changes over a movement.
struct Channel {
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity, Red, Green, Blue, Frame };
    struct Key {
        float time = 0;
        float value = 0;
        /// Shapes the way from the key before to this one.
        Ease ease = Ease::Linear;
    };

    Property property = Property::X;
    std::vector<Key> keys;  ///< At least one, in order of time.
    float repeat = 1;
    float phase = 0;

    float valueAt(float progress) const;
    void apply(float progress, Pose& pose) const;
};

}  // namespace engine
