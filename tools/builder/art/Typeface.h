#pragma once

#include <cairo.h>

#include <memory>
#include <string>

#include "art/Picture.h"

namespace builder {

/// An installed font at one size, in a gradient with an outline.
class Typeface {
public:
    struct Style {
        std::string family;
        bool bold = false;
        double size = 0;  ///< In units, as is the outline's width.
        std::string topColor;
        std::string bottomColor;
        std::string outlineColor;
        double outline = 0;
    };

    struct Glyph {
        Picture picture;  ///< Its pivot is the pen's place on the baseline.
        int advance = 0;
    };

    explicit Typeface(Style style);

    /// These, and a glyph's advance, are in pixels.
    int ascent() const;
    int lineHeight() const;

    Glyph glyph(const std::string& character, const Place& place) const;

private:
    cairo_font_extents_t extents() const;
    std::string markupOf(const std::string& character) const;

    Style style_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> ruler_;
};

}  // namespace builder
