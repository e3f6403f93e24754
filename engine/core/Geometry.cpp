/*
 * Works out rectangles and affine maps, with y pointing up and angles clockwise in degrees.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect united(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.maxX(), b.maxX()) - x, std::max(a.maxY(), b.maxY()) - y};
}

Rect grown(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

Rect clipped(const Rect& r, const Rect& bounds) {
    const float x = std::clamp(r.x, bounds.x, bounds.maxX());
    const float y = std::clamp(r.y, bounds.y, bounds.maxY());
    // The far edges are held between x or y and the bounds, so no size is negative. Within 0 to
    // 10, a span from 12 to 15 becomes x = 10 with width 0.
    return {x, y, std::clamp(r.maxX(), x, bounds.maxX()) - x, std::clamp(r.maxY(), y, bounds.maxY()) - y};
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{Vec2(scale.x, 0), Vec2(0, scale.y), position}};
    const float cosine = std::cos(toRadians(degrees));
    const float sine = std::sin(toRadians(degrees));
    // The minus makes the turn clockwise: 90 degrees send (1, 0) to about (0, -1).
    return {{Vec2(cosine, -sine) * scale.x, Vec2(sine, cosine) * scale.y, position}};
}

Rect Transform::bounds(const Rect& r) const {
    const Vec2 across = columns[0] * r.width;
    const Vec2 up = columns[1] * r.height;
    // Adding absolute values covers all four corners, however the sides are turned or mirrored.
    return Rect::around(apply(r.center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float determinant = columns[0].x * columns[1].y - columns[1].x * columns[0].y;
    if (determinant == 0) return {{Vec2(0), Vec2(0), Vec2(kFarAway)}};

    Transform result{{Vec2(columns[1].y, -columns[0].y) / determinant,
                      Vec2(-columns[1].x, columns[0].x) / determinant, Vec2(0)}};
    // Needs the two axes above already inverted, since it takes the old offset back through them.
    result.columns[2] = -result.applyToVector(columns[2]);
    return result;
}

}  // namespace engine
