#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

enum class GlyphLayer { Outline, Fill };

/// The picture of one character; without a texture there is nothing to draw.
struct Glyph {
    const Texture* texture = nullptr;
    Rect uv;
    /// From the pen, which runs along the top of the line.
    Rect area;
};

/// A source of characters, measured in units. One that it lacks is a question mark, or failing that nothing.
class Font {
public:
    // Each gives null, and logs why, when the font cannot be had.

    static std::shared_ptr<Font> system(std::string_view face, float size, float outline = 0);
    /// Reads a BMFont text file whose metrics are in pixels, two to a unit. One that fails is not read again.
    static std::shared_ptr<Font> bitmap(const std::string& file);
    /// `spacing` is added to the cell's width between characters.
    static std::shared_ptr<Font> atlas(const std::string& picture, Size cell, char first, float spacing = 0);

    virtual ~Font() = default;

    virtual float lineHeight() const = 0;
    /// How far the pen moves for a character that is followed by `next` (0 at the end of a line).
    virtual float advance(char32_t character, char32_t next) const = 0;
    virtual Glyph glyph(char32_t character, GlyphLayer layer) = 0;
};

}  // namespace engine
