/*
 * Makes a font from a picture divided into equal cells, where a character's distance from the
 * first one gives its cell. Font::atlas checks the picture and cell size before it builds the
 * font, and the arithmetic in the class relies on that.
 */
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

/// Characters in cells of one size, row by row from the picture's top left.
class AtlasFont : public Font {
public:
    // The members are initialised in the order of their declaration, so frame_ must stay ahead of
    // columns_, and columns_ ahead of count_. Partial cells at the edges are dropped.
    AtlasFont(Ref<SpriteFrame> frame, Size cell, char first, float spacing)
        : frame_(std::move(frame)),
          cell_(cell),
          first_(first),
          spacing_(spacing),
          columns_(static_cast<int>(frame_->size().width / cell.width)),
          count_(columns_ * static_cast<int>(frame_->size().height / cell.height)) {}

    float lineHeight() const override { return cell_.height; }

    float advance(char32_t character, char32_t next) const override {
        // Spacing goes only between characters, so the last one, whose next is 0, adds none. A
        // character outside the grid takes no room.
        return has(character) ? cell_.width + (next ? spacing_ : 0) : 0;
    }

    Glyph glyph(char32_t character, GlyphLayer layer) override {
        if (layer != GlyphLayer::Fill || !has(character)) return {};
        const int index = static_cast<int>(character) - first_;
        const Rect& whole = frame_->uv();
        // One cell's share of the frame's texture area. With 16 x 16 cells on a 160 x 64 picture
        // that is a tenth by a quarter; if the first character is a space, 'A' has index 33 and
        // sits in column 3 of row 3, both counted from 0.
        const Vec2 step = whole.size().toVec2() * cell_.toVec2() / frame_->size().toVec2();
        const Vec2 corner = whole.origin() + step * Vec2(index % columns_, index / columns_);
        return {frame_->texture(),
                {corner.x, corner.y, step.x, step.y},
                {0, -cell_.height, cell_.width, cell_.height}};
    }

private:
    bool has(char32_t character) const {
        // The signed difference makes characters before the first one negative, so they fail the
        // test below.
        const int index = static_cast<int>(character) - first_;
        return index >= 0 && index < count_;
    }

    Ref<SpriteFrame> frame_;
    Size cell_;
    int first_;
    float spacing_;
    int columns_;
    int count_;
};

}  // namespace

std::shared_ptr<Font> Font::atlas(const std::string& picture, Size cell, char first, float spacing) {
    const Ref<SpriteFrame> frame = SpriteFrameCache::instance().resolve(picture);
    if (!frame) return nullptr;
    // At least one whole cell must fit, otherwise columns_ could be 0 and glyph would divide by
    // it.
    if (cell.width < 1 || cell.height < 1 || cell.width > frame->size().width ||
        cell.height > frame->size().height) {
        logError("%s: holds no cells of %g x %g", picture.c_str(), cell.width, cell.height);
        return nullptr;
    }
    return std::make_shared<AtlasFont>(frame, cell, first, spacing);
}

}  // namespace engine
