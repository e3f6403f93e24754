/*
 * Collects quads in a batch and sends them to GL under the current clip and masks. Scissor and
 * stencil state apply when the batch is flushed, not when a quad is added, so the batch is flushed
 * before either changes. `clip` and `mask` nest by narrowing the state, running the content and
 * putting the outer state back.
 */
#include "engine/render/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Each mask in a nest has one bit of the stencil buffer.
constexpr int kMaxMaskDepth = 8;

Image whitePixel() {
    Image image(1, 1);
    image.pixels().front() = kWhite;
    return image;
}

/// With premultiplied colours, light is what covers nothing. So it needs no blend state of its own, and stays
/// in one draw call with its neighbours.
Color premultiplied(Color color, Blend blend) {
    // A colour of (255, 128, 0) with alpha 128 becomes about (128, 64, 0); alpha stays 128 for a
    // normal blend and becomes 0 for light.
    return color * Color{color.a, color.a, color.a, static_cast<std::uint8_t>(blend == Blend::Add ? 0 : 255)};
}

Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.origin(), b.origin());
    // For areas that don't meet, this gives an empty box; a negative size would be an error to
    // glScissor.
    const Vec2 high = glm::max(low, Vec2(std::min(a.maxX(), b.maxX()), std::min(a.maxY(), b.maxY())));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Calls glViewport or glScissor with the whole pixels nearest to the two corners.
void setPixelBox(void (*set)(GLint, GLint, GLsizei, GLsizei), Vec2 low, Vec2 high) {
    // Rounding corners, not sizes, lets boxes that share an edge still share it in pixels.
    low = glm::round(low);
    const Vec2 size = glm::round(high) - low;
    set(static_cast<GLint>(low.x), static_cast<GLint>(low.y), static_cast<GLsizei>(size.x),
        static_cast<GLsizei>(size.y));
}

}  // namespace

GlRenderer::GlRenderer() : white_(Texture::create(whitePixel())) {}

int GlRenderer::drawFrame(const Rect& viewport, Size stage, const std::function<void(Renderer&)>& draw) {
    viewport_ = viewport;
    stage_ = stage;
    glClearColor(0, 0, 0, 1);
    // The scissor test limits clearing but the viewport doesn't, so clearing first also blackens
    // what lies around the viewport.
    glClear(GL_COLOR_BUFFER_BIT);
    setPixelBox(glViewport, viewport.origin(), {viewport.maxX(), viewport.maxY()});

    batch_.begin(stage);
    glEnable(GL_SCISSOR_TEST);
    // `setClip` works with `viewport_` and `stage_`, so both must be set by now.
    setClip({0, 0, stage.width, stage.height});
    draw(*this);
    batch_.flush();
    glDisable(GL_SCISSOR_TEST);
    return batch_.drawCalls();
}

// While a mask's shape is drawn, quads with alpha 0 are kept, since they still mark the stencil.
void GlRenderer::drawQuad(const Texture* texture, const std::array<Corner, 4>& corners, Color color,
                          Blend blend) {
    // What cannot be seen must not break a batch.
    if ((color.a == 0 && !drawingShape_) || isOutsideClip(corners)) return;
    batch_.add(texture ? *texture : *white_, corners, premultiplied(color, blend));
}

bool GlRenderer::isOutsideClip(const std::array<Corner, 4>& corners) const {
    Vec2 low = corners.front().position;
    Vec2 high = low;
    for (const Corner& corner : corners) {
        low = glm::min(low, corner.position);
        high = glm::max(high, corner.position);
    }
    // This tests the bounding box, so a rotated quad may pass without being visible. One that
    // merely touches the edge is outside.
    return high.x <= clip_.x || low.x >= clip_.maxX() || high.y <= clip_.y || low.y >= clip_.maxY();
}

void GlRenderer::clip(const Rect& area, const std::function<void()>& drawContent) {
    const Rect outer = clip_;
    setClip(intersection(outer, area));
    drawContent();
    setClip(outer);
}

void GlRenderer::setClip(const Rect& area) {
    batch_.flush();
    clip_ = area;
    // With a stage 100 wide on a viewport of 200 pixels that starts at 50, a clip from 10 to 30
    // covers pixels 70 to 110.
    const Vec2 pixelsPerUnit = viewport_.size().toVec2() / stage_.toVec2();
    setPixelBox(glScissor, viewport_.origin() + area.origin() * pixelsPerUnit,
                viewport_.origin() + Vec2(area.maxX(), area.maxY()) * pixelsPerUnit);
}

void GlRenderer::mask(const std::function<void()>& drawShape, bool inverted,
                      const std::function<void()>& drawContent) {
    if (maskDepth_ == kMaxMaskDepth || drawingShape_) {
        logError("A mask lies inside a mask's shape, or more than %d deep", kMaxMaskDepth);
        // The content is skipped along with the shape.
        return;
    }
    batch_.flush();

    // This mask's bit ends up set wherever its content may show.
    const GLint bit = 1 << maskDepth_;
    glEnable(GL_STENCIL_TEST);
    // Confines both the clearing and the shape to this mask's bit, so the outer masks' bits
    // survive.
    glStencilMask(bit);
    glClearStencil(inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Every fragment fails the test, so the shape leaves no colour and only the replace operation
    // acts: it sets the bit, or zeroes it when inverted.
    glStencilFunc(GL_NEVER, inverted ? 0 : bit, bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    drawingShape_ = true;
    drawShape();
    drawingShape_ = false;

    // The flush in here must come before the new test, as it is what writes the shape's last quads
    // to the stencil.
    setMaskDepth(maskDepth_ + 1);
    drawContent();
    setMaskDepth(maskDepth_ - 1);
}

void GlRenderer::setMaskDepth(int depth) {
    batch_.flush();
    maskDepth_ = depth;
    // At depth 3 this is 7: content shows only where the bits of all three masks are set.
    const GLint allBits = (1 << depth) - 1;
    glStencilFunc(GL_EQUAL, allBits, allBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (depth == 0) glDisable(GL_STENCIL_TEST);
}

}  // namespace engine
