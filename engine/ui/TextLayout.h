#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Font.h"

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// The room that a text has. A side of 0 follows the text.
struct TextBox {
    Size size;
    TextAlign align = TextAlign::Left;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wraps = true;
};

/// A text set in a box.
struct TextLayout {
    struct Letter {
        char32_t character;
        /// From the box's bottom left, before `scale` is applied.
        Vec2 pen;
    };

    /// Each byte that is not part of valid UTF-8 becomes a question mark.
    static TextLayout of(std::string_view text, const Font& font, const TextBox& box);

    std::vector<Letter> letters;
    Size size;
    /// Below 1 when the text had to shrink to fit.
    float scale = 1;
};

}  // namespace engine
