/*
 * Stores each shape as a convex polygon and cuts it into untextured quads when drawn.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

void DrawNode::fillPolygon(std::vector<Vec2> corners, Color color) {
    polygons_.push_back({std::move(corners), color});
}

void DrawNode::fillRect(const Rect& area, Color color) {
    fillPolygon({area.origin(), {area.maxX(), area.y}, {area.maxX(), area.maxY()}, {area.x, area.maxY()}},
                color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, float width, Color color) {
    // Half the width along the line, then turned by 90 degrees. From (0, 0) to (10, 0) with width
    // 2, `aside` is (0, 1), and the corners run from (0, -1) to (0, 1).
    const Vec2 along = normalized(to - from) * (width / 2);
    const Vec2 aside{-along.y, along.x};
    fillPolygon({from - aside, to - aside, to + aside, from + aside}, color);
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    for (const Polygon& polygon : polygons_) {
        const std::size_t count = polygon.corners.size();
        // Past the end, the last corner repeats. Five corners give the quads 0-1-2-3 and 0-3-4-4;
        // fewer than three give none.
        const auto corner = [&](std::size_t i) {
            return Corner{state.transform.apply(polygon.corners[std::min(i, count - 1)]), Vec2(0)};
        };
        // A fan of quads about the first corner; the last may be a triangle.
        for (std::size_t i = 1; i + 1 < count; i += 2) {
            renderer.drawQuad(nullptr, {corner(0), corner(i), corner(i + 1), corner(i + 2)},
                              polygon.color * state.tint, Blend::Normal);
        }
    }
}

}  // namespace engine
