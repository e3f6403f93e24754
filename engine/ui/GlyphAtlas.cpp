/*
 * Packs glyph pictures onto shelves of large pages. `add` trims the blank rows, puts a clear
 * border around the rest and writes it where `shelfWithRoom` finds a place. Only the last page
 * takes new glyphs, and pages are kept, because the glyphs handed out point to them.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// Clear pixels on every side of a glyph. They are drawn with it, so that filtering can soften its edge.
constexpr int kBorder = 1;
/// Between the borders of neighbours, so that filtering does not reach one from the other.
constexpr int kGap = 1;
constexpr int kShelfStep = 8;

bool hasInk(std::span<const Color> row) {
    return std::ranges::any_of(row, &Color::a);
}

}  // namespace

Glyph GlyphAtlas::add(const Image& picture, Vec2 topLeft) {
    int first = 0;
    int end = picture.height();
    while (first < end && !hasInk(picture.row(first))) ++first;
    while (first < end && !hasInk(picture.row(end - 1))) --end;
    // A blank picture, such as a space, takes no room on a page.
    if (first == end) return {};

    Image ink(picture.width() + 2 * kBorder, end - first + 2 * kBorder);
    for (int y = first; y < end; ++y)
        std::ranges::copy(picture.row(y), ink.row(y - first + kBorder).begin() + kBorder);

    Shelf& shelf = shelfWithRoom(ink.width() + kGap, ink.height() + kGap);
    const int left = std::exchange(shelf.filled, shelf.filled + ink.width() + kGap);
    // Look up the page only after `shelfWithRoom`, which may have begun a new one.
    Texture& page = *pages_.back();
    page.write(left, shelf.top, ink);

    const Vec2 size = Vec2(ink.width(), ink.height()) / kPixelsPerUnit;
    const Vec2 place = Vec2(left, shelf.top) / kPixelsPerUnit;
    // Rows count down while y points up. With 3 blank rows trimmed and a border of 1, the top edge
    // moves 2 pixels down.
    const Vec2 corner = topLeft + Vec2(-kBorder, kBorder - first) / kPixelsPerUnit;
    return {
        &page, page.uvOf({place.x, place.y, size.x, size.y}), {corner.x, corner.y - size.y, size.x, size.y}};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfWithRoom(int width, int height) {
    // Rounding up, as from 17 to 24, lets glyphs of nearly equal height share a shelf.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.filled + width <= kPageSide) return shelf;
    }

    // With no shelves yet, this top makes the test below start the first page.
    int top = shelves_.empty() ? kPageSide : shelves_.back().top + shelves_.back().height;
    if (top + height > kPageSide) {
        pages_.push_back(Texture::create(Image(kPageSide, kPageSide)));
        shelves_.clear();
        top = 0;
    }
    return shelves_.emplace_back(Shelf{.top = top, .height = height, .filled = 0});
}

}  // namespace engine
