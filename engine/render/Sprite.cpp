/*
 * Draws one frame of a texture as a rectangle the size of the node, with every factory going
 * through createWithFrame, so a missing frame gives null and a sprite always has a frame.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SpriteFrameCache.h"

namespace engine {

Ref<Sprite> Sprite::create(std::string_view file) {
    return createWithFrame(SpriteFrameCache::instance().resolve(file));
}

Ref<Sprite> Sprite::createWithFrameName(std::string_view name) {
    return createWithFrame(SpriteFrameCache::instance().frame(name));
}

Ref<Sprite> Sprite::createWithFrame(SpriteFrame* frame) {
    return frame ? make<Sprite>(*frame) : nullptr;
}

Sprite::Sprite(SpriteFrame& frame) {
    setAnchorPoint(kAnchorCenter);
    setFrame(&frame);
}

// Also undoes an earlier setTextureRect, as both the part shown and the size are replaced.
void Sprite::setFrame(SpriteFrame* frame) {
    if (!frame) return;
    frame_ = frame;
    uv_ = frame->uv();
    setContentSize(frame->size());
}

void Sprite::setTextureRect(const Rect& area) {
    // The frame stays the same, so getFrame()->uv() may differ from what is drawn.
    uv_ = getTexture()->uvOf(area);
    setContentSize(area.size());
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    const Size size = getContentSize();
    renderer.drawRect(getTexture(), state.transform, {0, 0, size.width, size.height}, uv_, state.tint,
                      blend_);
}

}  // namespace engine
