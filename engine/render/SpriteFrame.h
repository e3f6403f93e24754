#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

/// A picture: a whole texture, or one of the many on a sheet. Lengths are in units.
class SpriteFrame : public Object {
public:
    /// The whole texture, with the pivot at its centre; null for a null texture.
    static Ref<SpriteFrame> create(Texture* texture);
    /// `area` is measured from the texture's top left, `pivot` from the area's bottom left.
    SpriteFrame(Texture& texture, const Rect& area, Vec2 pivot);

    Texture* texture() const { return texture_; }
    /// The frame's part of the texture, as `Renderer::drawRect` takes it.
    const Rect& uv() const { return uv_; }
    Size size() const { return size_; }
    /// Where a bone holds the picture, from its bottom left.
    Vec2 pivot() const { return pivot_; }
    /// What the picture covers when its pivot is at the origin.
    Rect boundsAboutPivot() const { return {-pivot_.x, -pivot_.y, size_.width, size_.height}; }

    /// Stretches the picture over a rectangle of the space that `transform` maps to the stage.
    void draw(Renderer& renderer, const Transform& transform, const Rect& area, Color color,
              Blend blend = Blend::Normal) const {
        renderer.drawRect(texture_, transform, area, uv_, color, blend);
    }

private:
    Ref<Texture> texture_;
    Rect uv_;
    Size size_;
    Vec2 pivot_;
};

}  // namespace engine
