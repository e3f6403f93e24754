/*
 * Builds frames whose texture fractions are worked out once, in the constructor, so that drawing
 * only passes stored values to the renderer.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

Ref<SpriteFrame> SpriteFrame::create(Texture* texture) {
    if (!texture) return nullptr;
    const Size size = texture->size();
    return make<SpriteFrame>(*texture, Rect{0, 0, size.width, size.height}, size.center());
}

SpriteFrame::SpriteFrame(Texture& texture, const Rect& area, Vec2 pivot)
    : texture_(&texture), uv_(texture.uvOf(area)), size_(area.size()), pivot_(pivot) {}

}  // namespace engine
