#include "engine/ui/TextLayout.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <limits>

#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Nobody reads further than this, and every letter costs each frame a quad.
constexpr std::size_t kLongestText = 16384;
/// The sizes that a text tries, in turn, to fit its box.
constexpr float kScales[] = {1, 0.94f, 0.88f, 0.82f, 0.76f, 0.7f};
constexpr std::u32string_view kEllipsis = U"...";
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
/// Forgives rounding, so that a text fits a box of its own size.
constexpr float kSlack = 0.01f;

using Lines = std::vector<std::u32string>;

std::u32string decode(std::string_view text) {
    // The padding makes a sequence that is cut short by the end of the text invalid like any other.
    const std::string padded = std::string(text.substr(0, kLongestText)) + ' ';
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid), '?');
    valid.pop_back();
    std::u32string characters;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    std::ranges::replace(characters, U'\t', U' ');
    std::erase_if(characters, [](char32_t c) { return c < U' ' && c != U'\n'; });
    return characters;
}

float advanceAt(std::u32string_view line, std::size_t index, const Font& font) {
    return font.advance(line[index], index + 1 < line.size() ? line[index + 1] : 0);
}

float widthOf(std::u32string_view line, const Font& font) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) width += advanceAt(line, i, font);
    return width;
}

/// How many characters from the start of a line fit a width.
std::size_t countFitting(std::u32string_view line, const Font& font, float width) {
    float pen = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (pen + font.advance(line[i], 0) > width + kSlack) return i;
        pen += advanceAt(line, i, font);
    }
    return line.size();
}

/// Breaks at spaces, and inside a word only when the word is wider than a line.
void wrapParagraph(std::u32string_view rest, const Font& font, float width, Lines& lines) {
    do {
        std::size_t end = std::max<std::size_t>(countFitting(rest, font, width), 1);
        if (end < rest.size()) {
            const std::size_t space = rest.rfind(U' ', end);
            if (space != std::u32string_view::npos && space > 0) end = space;
        }
        lines.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(rest.find_first_not_of(U' ', end), rest.size()));
    } while (!rest.empty());
}

Lines wrap(std::u32string_view text, const Font& font, float width) {
    Lines lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        wrapParagraph(text.substr(start, end - start), font, width, lines);
        start = end + 1;
    }
    return lines;
}

float widestOf(const Lines& lines, const Font& font) {
    float widest = 0;
    for (const std::u32string& line : lines) widest = std::max(widest, widthOf(line, font));
    return widest;
}

void endInEllipsis(std::u32string& line, const Font& font, float width) {
    line.resize(countFitting(line, font, width - widthOf(kEllipsis, font)));
    line += kEllipsis;
    line.resize(countFitting(line, font, width));
}

void cutToFit(Lines& lines, const Font& font, Size room) {
    if (const float most = std::floor((room.height + kSlack) / font.lineHeight()); lines.size() > most) {
        lines.resize(std::max(static_cast<std::size_t>(most), std::size_t{1}));
        endInEllipsis(lines.back(), font, room.width);
    }
    for (std::u32string& line : lines) {
        if (widthOf(line, font) > room.width + kSlack) endInEllipsis(line, font, room.width);
    }
}

/// Finds the largest scale at which the text fits the box, and its lines at that scale.
std::pair<Lines, float> fit(std::u32string_view text, const Font& font, const TextBox& box) {
    const Size limit{box.size.width > 0 ? box.size.width : kUnbounded,
                     box.size.height > 0 ? box.size.height : kUnbounded};
    // A box that is lower than one line shrinks the text to that line's height before anything else.
    const float largest = std::min(1.0f, limit.height / font.lineHeight());
    Lines lines;
    Size room;
    float scale = 1;
    for (const float step : kScales) {
        scale = largest * step;
        room = {limit.width / scale, limit.height / scale};
        lines = wrap(text, font, box.wraps ? room.width : kUnbounded);
        const bool fits = widestOf(lines, font) <= room.width + kSlack &&
                          lines.size() * font.lineHeight() <= room.height + kSlack;
        if (fits) return {lines, scale};
    }
    cutToFit(lines, font, room);
    return {lines, scale};
}

/// The part of the spare room that goes before the text, for either kind of alignment, in whole pixels.
template <class Alignment>
float marginFor(Alignment alignment, float spare) {
    return std::floor(std::max(spare, 0.0f) * static_cast<int>(alignment) / 2 * kPixelsPerUnit) /
           kPixelsPerUnit;
}

}  // namespace

TextLayout TextLayout::of(std::string_view text, const Font& font, const TextBox& box) {
    const auto [lines, scale] = fit(decode(text), font, box);
    const float height = lines.size() * font.lineHeight();
    TextLayout layout{.size = {box.size.width > 0 ? box.size.width : widestOf(lines, font) * scale,
                               box.size.height > 0 ? box.size.height : height * scale},
                      .scale = scale};

    const Vec2 room = layout.size.toVec2() / scale;
    Vec2 pen{0, room.y - marginFor(box.vertical, room.y - height)};
    for (const std::u32string& line : lines) {
        pen.x = marginFor(box.align, room.x - widthOf(line, font));
        for (std::size_t i = 0; i < line.size(); ++i) {
            layout.letters.push_back({line[i], pen});
            pen.x += advanceAt(line, i, font);
        }
        pen.y -= font.lineHeight();
    }
    return layout;
}

}  // namespace engine
