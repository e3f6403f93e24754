/*
 * Keeps a text layout up to date and draws it. Changes to the text, box, alignment or wrapping go
 * through `arrange`, so `draw` only walks letters that already have their places. Colours are
 * applied while drawing and need no new layout.
 */
#include "engine/ui/Label.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr Vec2 kShadowOffset{0, -1.5f};

/// Moves a transform's origin onto the pixels of the glyphs, so that upright text is not smeared.
Transform snapped(Transform transform) {
    for (int axis = 0; axis < 2; ++axis) {
        // At two pixels to a unit, 10.3 becomes 20.6 pixels, rounds to 21 and comes back as 10.5.
        transform.columns[2][axis] = std::round(transform.columns[2][axis] * kPixelsPerUnit) / kPixelsPerUnit;
    }
    return transform;
}

}  // namespace

Ref<Label> Label::system(std::string text, std::string_view face, float size, float outline) {
    return make<Label>(Font::system(face, size, outline), std::move(text));
}

Ref<Label> Label::bitmap(std::string text, const std::string& fontFile) {
    return make<Label>(Font::bitmap(fontFile), std::move(text));
}

Ref<Label> Label::atlas(std::string text, const std::string& picture, Size cell, char first) {
    return make<Label>(Font::atlas(picture, cell, first), std::move(text));
}

Label::Label(std::shared_ptr<Font> font, std::string text) : font_(std::move(font)), text_(std::move(text)) {
    arrange();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    arrange();
}

void Label::setBox(Size box) {
    box_.size = box;
    arrange();
}

void Label::setAlignment(TextAlign align, VerticalAlign vertical) {
    box_.align = align;
    box_.vertical = vertical;
    arrange();
}

void Label::setWrapping(bool wrapping) {
    box_.wraps = wrapping;
    arrange();
}

void Label::arrange() {
    // Without a font the layout keeps no letters, so `drawGlyphs` does not reach the null font.
    if (font_) layout_ = TextLayout::of(text_, *font_, box_);
    // The label's own `setContentSize` would set the box and come back here without end.
    Widget::setContentSize(layout_.size);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    // The origin is snapped before the layout's scale is applied, so shrunken text starts on a
    // whole pixel too.
    const Transform transform = snapped(state.transform) * Transform::of(Vec2(0), 0, Vec2(layout_.scale));
    if (shadowColor_.a > 0) {
        // The offset lies inside the scale, so text at half size has its shadow only 0.75 lower.
        const Transform lowered = transform * Transform::of(kShadowOffset);
        drawGlyphs(renderer, lowered, GlyphLayer::Outline, shadowColor_ * state.tint);
        drawGlyphs(renderer, lowered, GlyphLayer::Fill, shadowColor_ * state.tint);
    }
    // The whole outline is drawn before any fill, so that one letter's outline does not cover its
    // neighbour.
    drawGlyphs(renderer, transform, GlyphLayer::Outline, outlineColor_ * state.tint);
    drawGlyphs(renderer, transform, GlyphLayer::Fill, textColor_ * state.tint);
}

void Label::drawGlyphs(Renderer& renderer, const Transform& transform, GlyphLayer layer, Color color) const {
    for (const TextLayout::Letter& letter : layout_.letters) {
        Glyph glyph = font_->glyph(letter.character, layer);
        if (!glyph.texture) continue;
        glyph.area.x += letter.pen.x;
        glyph.area.y += letter.pen.y;
        renderer.drawRect(glyph.texture, transform, glyph.area, glyph.uv, color);
    }
}

}  // namespace engine
