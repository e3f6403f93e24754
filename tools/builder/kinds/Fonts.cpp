/*
 * Draws a bitmap font from each JSON description: a page image and a text file that tells where on
 * it each character stands. planFonts reads the settings, gathers one glyph per character in a map
 * sorted by code, and lays the pictures out on one sheet. describe then walks the map and the
 * sheet's frames side by side, so both must keep that same order. A fault in the JSON stops that
 * font before any of it is added to the plan.
 */
#include "kinds/Fonts.h"

#include <glib.h>

#include <cmath>
#include <map>
#include <sstream>

#include "art/Sheet.h"
#include "art/Typeface.h"
#include "core/Documents.h"
#include "core/Text.h"

namespace builder {
namespace {

using Glyphs = std::map<gunichar, Typeface::Glyph>;

constexpr double kLargestSize = 200;

// Starts out with what a font gets for each setting that its JSON leaves out.
struct FontSource {
    Typeface::Style style{"Play", false, 18, "white", "white", "black", 0};
    std::string characters;
};

FontSource readFont(const fs::path& file) {
    FontSource font;
    Typeface::Style& style = font.style;
    const std::map<std::string, std::string*> texts = {{"family", &style.family},
                                                       {"topColor", &style.topColor},
                                                       {"bottomColor", &style.bottomColor},
                                                       {"outlineColor", &style.outlineColor},
                                                       {"extraCharacters", &font.characters}};
    const std::map<std::string, double*> lengths = {{"size", &style.size}, {"outline", &style.outline}};

    JsonSource source(file);
    for (const auto& [key, value] : source.root().GetObject()) {
        const std::string name = key.GetString();
        // g_utf8_get_char expects valid UTF-8, so the text is checked here. A value that fails
        // this, or has the wrong type, falls through to the error at the end.
        if (texts.contains(name) && value.IsString() && g_utf8_validate(value.GetString(), -1, nullptr)) {
            *texts.at(name) = value.GetString();
        } else if (lengths.contains(name) && value.IsNumber() && value.GetDouble() >= 0 &&
                   value.GetDouble() <= kLargestSize) {
            *lengths.at(name) = value.GetDouble();
        } else if (name == "bold" && value.IsBool()) {
            style.bold = value.GetBool();
        } else {
            throw SourceError(source.placeOf(key), inQuotes(name) + " is unknown, or has an unfit value");
        }
    }
    // Adds the 95 printable ASCII characters to every font. One that is also listed as extra does
    // no harm, since the glyph map keeps one per code.
    for (char letter = ' '; letter <= '~'; ++letter) font.characters += letter;
    return font;
}

Bytes describe(const Typeface::Style& style, const Typeface& face, const Glyphs& glyphs, const Sheet& page,
               const fs::path& pagePath) {
    std::ostringstream text;
    text << "info face=" << inQuotes(style.family) << " size=" << std::lround(style.size * kPixelsPerUnit)
         << " bold=" << style.bold << " unicode=1\n"
         << "common lineHeight=" << face.lineHeight() << " base=" << face.ascent()
         << " scaleW=" << page.width() << " scaleH=" << page.height() << " pages=1\n"
         << "page id=0 file=" << pagePath.filename() << "\nchars count=" << glyphs.size() << '\n';
    auto frame = page.frames().begin();
    for (const auto& [code, glyph] : glyphs) {
        const Picture& picture = glyph.picture;
        // box.top counts from the baseline and yoffset from the top of the line: with an ascent of
        // 20 and a top at -15 pixels, yoffset is 5.
        text << "char id=" << code << " x=" << frame->left << " y=" << frame->top
             << " width=" << picture.pixelWidth() << " height=" << picture.pixelHeight()
             << " xoffset=" << picture.box.left * kPixelsPerUnit
             << " yoffset=" << face.ascent() + picture.box.top * kPixelsPerUnit
             << " xadvance=" << glyph.advance << " page=0 chnl=15\n";
        ++frame;
    }
    return text.str();
}

}  // namespace

void planFonts(Plan& plan) {
    plan.forEachSource("fonts", ".json", [&](const fs::path& file, const std::string& name) {
        const FontSource font = readFont(file);
        const Typeface face(font.style);
        Glyphs glyphs;
        for (const std::string& character : splitCharacters(font.characters)) {
            glyphs.emplace(g_utf8_get_char(character.c_str()), face.glyph(character, {file}));
        }
        std::vector<Sheet::Frame> frames;
        // The frames point at pictures inside glyphs, so the map has to stay alive while the page
        // is used.
        for (const auto& [code, glyph] : glyphs) frames.push_back({glyph.picture.id, &glyph.picture});

        const Sheet page(std::move(frames), {file});
        const std::string pagePath = "fonts/" + name + ".png";
        plan.add(pagePath, page.render(pagePath));
        // The description names the page by its file name alone, so the two files must lie in the
        // same folder.
        plan.add("fonts/" + name + ".fnt", {file}, describe(font.style, face, glyphs, page, pagePath));
    });
}

}  // namespace builder
