/*
 * Provides fonts from TrueType files through SDL_ttf, rendering characters into the shared glyph
 * atlas as they are needed. Font::system() checks the request, then finds or opens the font in a
 * cache that is never emptied. Each font measures with its fill face alone and keeps a second
 * handle for the outline. Both measuring and drawing go through metrics(), which settles what a
 * character is shown as. SDL_ttf works in pixels, and results are turned into units on the way
 * out.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {
namespace {

struct Face {
    std::string_view name;
    const char* file;
};
constexpr Face kFaces[] = {
    {"Play", "/usr/share/fonts/truetype/play/Play-Regular.ttf"},
    {"Play Bold", "/usr/share/fonts/truetype/play/Play-Bold.ttf"},
    {"Arial", "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"},
};

constexpr float kLargestSize = 100;
constexpr float kWidestOutline = 8;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

int toPixels(float units) {
    return static_cast<int>(std::lround(units * kPixelsPerUnit));
}

FontHandle open(const char* file, int pixels, int outline) {
    // The library is started on first use. A failure of either step gives a null handle, and
    // TTF_GetError() then holds the reason.
    FontHandle font(TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(file, pixels) : nullptr, TTF_CloseFont);
    if (font) {
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
        TTF_SetFontOutline(font.get(), outline);
    }
    return font;
}

Image render(TTF_Font& font, char32_t character) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(&font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    // A character that can't be rendered becomes an empty image instead of an error.
    return surface ? Image::fromSurface(*surface).value_or(Image()) : Image();
}

/// A TrueType face at one size, with or without an outline. A character is rendered when it is first drawn.
class SystemFont : public Font {
public:
    SystemFont(FontHandle fill, FontHandle outline) : fill_(std::move(fill)), outline_(std::move(outline)) {}

    float lineHeight() const override { return TTF_FontHeight(fill_.get()) / kPixelsPerUnit; }

    float advance(char32_t character, char32_t next) const override {
        // This reference stays valid while metrics(next) may insert another entry, because a
        // std::map doesn't move its elements.
        const Metrics& own = metrics(character);
        // Kerning is asked for the characters as shown, so a replaced one is spaced like the
        // question mark. A next of 0 means the end of the line, with no kerning.
        const int kerning =
            next ? TTF_GetFontKerningSizeGlyphs32(fill_.get(), own.shownAs, metrics(next).shownAs) : 0;
        return (own.advance + kerning) / kPixelsPerUnit;
    }

    Glyph glyph(char32_t character, GlyphLayer layer) override {
        if (layer == GlyphLayer::Outline && !outline_) return {};
        // Keyed by what is shown, so all characters that the face lacks share one question mark in
        // the atlas.
        const Key key{metrics(character).shownAs, layer};
        const auto [entry, isNew] = glyphs_.try_emplace(key);
        // The entry exists before the rendering, so an empty result is kept too and not tried
        // again every frame.
        if (isNew) entry->second = addToAtlas(key.first, *faceFor(layer));
        return entry->second;
    }

private:
    using Key = std::pair<char32_t, GlyphLayer>;

    /// In pixels.
    struct Metrics {
        char32_t shownAs;
        int advance = 0;
        /// How far the character reaches left of the pen and above the line.
        Vec2 overhang{0};
    };

    const Metrics& metrics(char32_t character) const {
        const auto [entry, isNew] = metrics_.try_emplace(character);
        Metrics& metrics = entry->second;
        if (isNew) {
            metrics.shownAs = TTF_GlyphIsProvided32(fill_.get(), character) ? character : U'?';
            int left = 0, top = 0;
            TTF_GlyphMetrics32(fill_.get(), metrics.shownAs, &left, nullptr, nullptr, &top, &metrics.advance);
            // Zero for a character that stays within its cell. One that starts 2 pixels left of
            // the pen has a left of -2 and an overhang of 2; a top of 30 over an ascent of 28 also
            // gives 2.
            metrics.overhang = {std::max(-left, 0), std::max(top - TTF_FontAscent(fill_.get()), 0)};
        }
        return metrics;
    }

    TTF_Font* faceFor(GlyphLayer layer) const { return (layer == GlyphLayer::Fill ? fill_ : outline_).get(); }

    Glyph addToAtlas(char32_t character, TTF_Font& face) const {
        // The outline widens the image on every side, so its corner moves further left and up: an
        // overhang of 2 and an outline of 3 put it 5 pixels left of the pen.
        const Vec2 reach = (metrics(character).overhang + Vec2(TTF_GetFontOutline(&face))) / kPixelsPerUnit;
        return GlyphAtlas::instance().add(render(face, character), {-reach.x, reach.y});
    }

    FontHandle fill_;
    FontHandle outline_;
    mutable std::map<char32_t, Metrics> metrics_;
    std::map<Key, Glyph> glyphs_;
};

}  // namespace

std::shared_ptr<Font> Font::system(std::string_view face, float size, float outline) {
    const auto* known = std::ranges::find(kFaces, face, &Face::name);
    if (known == std::end(kFaces) || size < 1 || size > kLargestSize || outline < 0 ||
        outline > kWidestOutline) {
        logError("There is no font \"%s\" of size %g with outline %g", std::string(face).c_str(), size,
                 outline);
        return nullptr;
    }
    // The cache goes by whole pixels, so sizes that round to the same number share one font.
    const int pixels = toPixels(size);
    const int outlinePixels = toPixels(outline);
    // Fonts are kept for good, as their characters are in the atlas.
    using Cache = std::map<std::tuple<std::string_view, int, int>, std::shared_ptr<SystemFont>>;
    // The key views the name in kFaces, which lasts as long as the program, and not the caller's
    // text, which may not. A font that fails to open leaves null here, so the next request tries
    // again.
    auto& cached = immortal<Cache>()[{known->name, pixels, outlinePixels}];
    if (cached) return cached;

    FontHandle fill = open(known->file, pixels, 0);
    if (!fill) {
        logError("%s: %s", known->file, TTF_GetError());
        return nullptr;
    }
    // If the outline can't be opened, its handle is null as if none had been asked for: the font
    // still works, and glyph() gives empty glyphs for that layer.
    cached = std::make_shared<SystemFont>(std::move(fill), outlinePixels > 0
                                                               ? open(known->file, pixels, outlinePixels)
                                                               : FontHandle(nullptr, TTF_CloseFont));
    return cached;
}

}  // namespace engine
