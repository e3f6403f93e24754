#pragma once

#include <vector>

#include "engine/core/Immortal.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

namespace engine {

/// The pages on which all system fonts keep the characters that have been drawn so far. Because they share
/// them, labels of any face and size go into one draw call.
class GlyphAtlas {
public:
    static GlyphAtlas& instance() { return immortal<GlyphAtlas>(); }

    /// Keeps the rows of a picture that have ink in them. `topLeft` is the picture's place, in units from the
    /// pen.
    Glyph add(const Image& picture, Vec2 topLeft);

private:
    /// A row of a page, for pictures of about one height. In pixels.
    struct Shelf {
        int top;
        int height;
        int filled;
    };

    Shelf& shelfWithRoom(int width, int height);

    std::vector<Ref<Texture>> pages_;
    std::vector<Shelf> shelves_;  ///< Of the last page, from the top.
};

}  // namespace engine
