#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Flat shapes in the node's own space, drawn in the order added.
class DrawNode : public Node {
public:
    static Ref<DrawNode> create() { return make<DrawNode>(); }

    /// The polygon must be convex.
    void fillPolygon(std::vector<Vec2> corners, Color color);
    void fillRect(const Rect& area, Color color);
    void drawLine(Vec2 from, Vec2 to, float width, Color color);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Polygon {
        std::vector<Vec2> corners;
        Color color;
    };

    std::vector<Polygon> polygons_;
};

}  // namespace engine
