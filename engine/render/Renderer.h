#pragma once

#include <array>
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Texture;

enum class Blend { Normal, Add };

/// A corner of a quad: its place on the stage, and its place in the texture, from (0, 0) at the top left of
/// the picture to (1, 1) at the bottom right.
struct Corner {
    Vec2 position;
    Vec2 uv;
};

/// What nodes draw through. Colours are multiplied with the texture; a null texture is plain white.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// The corners go round the quad.
    virtual void drawQuad(const Texture* texture, const std::array<Corner, 4>& corners, Color color,
                          Blend blend) = 0;

    /// Runs `drawContent` with drawing confined to a rectangle of the stage. Clips nest.
    virtual void clip(const Rect& area, const std::function<void()>& drawContent) = 0;

    /// Runs `drawContent` with drawing confined to the quads that `drawShape` draws, or when inverted to
    /// everything else. The shape itself is not seen. Masks nest.
    virtual void mask(const std::function<void()>& drawShape, bool inverted,
                      const std::function<void()>& drawContent) = 0;

    /// Draws the part `uv` of a texture (y runs down from the picture's top) onto a rectangle of a node's
    /// space.
    void drawRect(const Texture* texture, const Transform& transform, const Rect& area, const Rect& uv,
                  Color color, Blend blend = Blend::Normal) {
        const Vec2 origin = transform.apply(area.origin());
        const Vec2 across = transform.columns[0] * area.width;
        const Vec2 up = transform.columns[1] * area.height;
        drawQuad(texture,
                 {{{origin, {uv.x, uv.maxY()}},
                   {origin + across, {uv.maxX(), uv.maxY()}},
                   {origin + across + up, {uv.maxX(), uv.y}},
                   {origin + up, {uv.x, uv.y}}}},
                 color, blend);
    }

    void fillRect(const Transform& transform, const Rect& area, Color color) {
        drawRect(nullptr, transform, area, {}, color);
    }
};

}  // namespace engine
