/*
 * Draws a picture as a grid of three rows and three columns, so that its corners keep their size
 * while the edges and the middle stretch. Each axis is split into bands that pair a stretch of the
 * box with a fraction of the picture, and each crossing of a row and a column becomes one
 * rectangle.
 */
#include "engine/ui/Skin.h"

#include <algorithm>

#include "engine/render/SpriteFrameCache.h"

namespace engine {
namespace {

/// A stretch of the box along one axis, and the fractions of the picture that fill it.
struct Band {
    float from, to;
    float pictureFrom, pictureTo;

    Band cutAt(float limit) const {
        if (to <= limit) return *this;
        if (from >= limit) return {};
        // The picture is cut in the same proportion as the box, not squeezed: a band from 10 to 90
        // showing 0.1 to 0.9, cut at 50, ends at 0.5 of the picture.
        return {from, limit, pictureFrom, std::lerp(pictureFrom, pictureTo, (limit - from) / (to - from))};
    }
};

/// The two borders and the middle. Borders that do not fit the box shrink alike.
std::array<Band, 3> bandsOf(float box, float picture, float first, float last) {
    // Borders of 30 and 10 in a box of 20 are halved to 15 and 5, which leaves an empty middle.
    // The picture fractions below use the full borders, so a shrunken border still shows all of
    // its part.
    const float squeeze = first + last > box ? box / (first + last) : 1;
    const float middleFrom = first * squeeze;
    const float middleTo = box - last * squeeze;
    const float pictureFrom = std::min(first / picture, 1.0f);
    const float pictureTo = std::max(1 - last / picture, 0.0f);
    return {{{0, middleFrom, 0, pictureFrom},
             {middleFrom, middleTo, pictureFrom, pictureTo},
             {middleTo, box, pictureTo, 1}}};
}

}  // namespace

Skin::Skin(const std::string& picture, Insets slice, Blend blend)
    : frame_(picture.empty() ? nullptr : SpriteFrameCache::instance().resolve(picture)),
      slice_(slice),
      blend_(blend) {}

void Skin::draw(Renderer& renderer, const DrawState& state, Size box, float shown) const {
    if (!frame_ || box.width <= 0 || box.height <= 0) return;
    const Size size = frame_->size();
    const Rect& uv = frame_->uv();
    for (const Band& row : bandsOf(box.height, size.height, slice_.top, slice_.bottom)) {
        for (const Band& whole : bandsOf(box.width, size.width, slice_.left, slice_.right)) {
            const Band column = whole.cutAt(box.width * shown);
            // Drops bands that are empty because a border is 0, the middle has no room, or the cut
            // lies before them.
            if (column.to <= column.from || row.to <= row.from) continue;
            // Rows are counted from the top but the box from its bottom: in a box of 100, the row
            // from 0 to 10 has its lower edge at 90.
            const Rect area{column.from, box.height - row.to, column.to - column.from, row.to - row.from};
            const Rect part{uv.x + uv.width * column.pictureFrom, uv.y + uv.height * row.pictureFrom,
                            uv.width * (column.pictureTo - column.pictureFrom),
                            uv.height * (row.pictureTo - row.pictureFrom)};
            renderer.drawRect(frame_->texture(), state.transform, area, part, state.tint, blend_);
        }
    }
}

}  // namespace engine
