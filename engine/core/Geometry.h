#pragma once

#include <cmath>
#include <glm/ext/matrix_float3x2.hpp>
#include <glm/ext/vector_float2.hpp>
#include <numbers>

namespace engine {

using Vec2 = glm::vec2;

constexpr float kPi = std::numbers::pi_v<float>;
/// Anchor points, as fractions of a node's content size.
constexpr Vec2 kAnchorCenter{0.5f, 0.5f};
constexpr Vec2 kAnchorBottomLeft{0, 0};
constexpr Vec2 kAnchorBottom{0.5f, 0};
constexpr Vec2 kAnchorLeft{0, 0.5f};
constexpr Vec2 kAnchorRight{1, 0.5f};
constexpr Vec2 kAnchorTopRight{1, 1};

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}

inline float lengthSquared(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

inline float length(Vec2 v) {
    return std::sqrt(lengthSquared(v));
}

inline float distanceSquared(Vec2 a, Vec2 b) {
    return lengthSquared(a - b);
}

/// The unit vector along v; the zero vector stays what it is.
inline Vec2 normalized(Vec2 v) {
    const float norm = length(v);
    return norm > 0 ? v / norm : Vec2(0);
}

struct Size {
    float width = 0;
    float height = 0;

    Vec2 toVec2() const { return {width, height}; }
    Vec2 center() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect around(Vec2 center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    float maxX() const { return x + width; }
    float maxY() const { return y + height; }
    Vec2 origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    /// The edges count as inside.
    bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    bool operator==(const Rect&) const = default;
};

/// The smallest rectangle that holds both.
Rect united(const Rect& a, const Rect& b);
/// The rectangle with every edge moved out by that much, or in when it is negative.
Rect grown(const Rect& r, float by);
/// The part of r inside the bounds; empty, at the nearest edge, when there is none.
Rect clipped(const Rect& r, const Rect& bounds);

/// An affine map of the plane.
struct Transform {
    /// The images of the two axes, then that of the origin.
    glm::mat3x2 columns{1, 0, 0, 1, 0, 0};

    /// Scales, then turns clockwise, then moves.
    static Transform of(Vec2 position, float degrees = 0, Vec2 scale = Vec2(1));

    Vec2 apply(Vec2 p) const { return applyToVector(p) + columns[2]; }
    Vec2 applyToVector(Vec2 v) const { return columns[0] * v.x + columns[1] * v.y; }
    /// The upright rectangle around the image of r.
    Rect bounds(const Rect& r) const;
    /// A transform that flattens the plane has none: its inverse sends every point far outside any screen.
    Transform inverse() const;

    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const {
        return {{applyToVector(inner.columns[0]), applyToVector(inner.columns[1]), apply(inner.columns[2])}};
    }
};

}  // namespace engine
