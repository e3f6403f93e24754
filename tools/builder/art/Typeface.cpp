/*
 * Measures characters with cairo and describes them as SVG pictures, one glyph at a time. The
 * cairo context serves only as a ruler and is set to the size in pixels, so what it reports is in
 * pixels too; the markup is written in units. Both follow the same style, so family, weight and
 * size must be given alike to each, or boxes and advances would no longer fit the drawn letters.
 */
#include "art/Typeface.h"

#include <cmath>
#include <sstream>

#include "core/Text.h"

namespace builder {
namespace {

/// The share of the size that capitals stand above the baseline; the gradient spans it.
constexpr double kCapitalHeight = 0.7;

cairo_t* makeRuler() {
    // Nothing is drawn on it, so one pixel will do. The context holds its own reference to the
    // surface, which can be released at once.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* ruler = cairo_create(surface);
    cairo_surface_destroy(surface);
    cairo_font_options_t* unhinted = cairo_font_options_create();
    // Hinted metrics would be rounded to whole pixels, and the outline is yet to be added to them.
    cairo_font_options_set_hint_metrics(unhinted, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(unhinted, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(ruler, unhinted);
    cairo_font_options_destroy(unhinted);
    return ruler;
}

int nearest(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

}  // namespace

// The parameter has been moved from by the time the body runs, which therefore reads `style_`.
Typeface::Typeface(Style style) : style_(std::move(style)), ruler_(makeRuler(), cairo_destroy) {
    cairo_select_font_face(ruler_.get(), style_.family.c_str(), CAIRO_FONT_SLANT_NORMAL,
                           style_.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(ruler_.get(), style_.size * kPixelsPerUnit);
}

cairo_font_extents_t Typeface::extents() const {
    cairo_font_extents_t font;
    cairo_font_extents(ruler_.get(), &font);
    return font;
}

int Typeface::ascent() const {
    return nearest(extents().ascent + style_.outline * kPixelsPerUnit);
}

int Typeface::lineHeight() const {
    // The outline adds to the line both above and below: a font height of 40 pixels with an
    // outline of 1.5 units gives 46.
    return nearest(extents().height + 2 * style_.outline * kPixelsPerUnit);
}

Typeface::Glyph Typeface::glyph(const std::string& character, const Place& place) const {
    cairo_text_extents_t ink;
    cairo_text_extents(ruler_.get(), character.c_str(), &ink);
    // The outline reaches this far beyond the letter's shape, and one more pixel leaves room for
    // soft edges. Rounding outwards then keeps the origin on a whole pixel: a bearing of 1.4 with
    // an outline of 2 units gives a margin of 5 and a left edge of -4 pixels, or -2 units.
    const double margin = style_.outline * kPixelsPerUnit + 1;
    const double left = std::floor(ink.x_bearing - margin);
    const double top = std::floor(ink.y_bearing - margin);
    const double right = std::ceil(ink.x_bearing + ink.width + margin);
    const double bottom = std::ceil(ink.y_bearing + ink.height + margin);
    const Box box{left / kPixelsPerUnit, top / kPixelsPerUnit, (right - left) / kPixelsPerUnit,
                  (bottom - top) / kPixelsPerUnit};

    // Letters stand apart by half the outline, so that it does not eat into the one before.
    std::string markup = markupOf(character);
    return {{style_.family, character, place, box, digestOf(markup), [markup] { return markup; }},
            nearest(ink.x_advance + style_.outline * kPixelsPerUnit / 2)};
}

// The baseline is at y = 0, so the gradient runs from there up to the capitals' height: -21 for a
// size of 30. The stroke is twice the outline's width because it is centred on the letter's edge
// and painted first; the fill then covers its inner half.
std::string Typeface::markupOf(const std::string& character) const {
    const auto attribute = [](const std::string& value) { return inQuotes(escapeXml(value)); };
    std::ostringstream svg;
    svg << "<linearGradient id='ink' gradientUnits='userSpaceOnUse' x2='0' y2='0' y1='"
        << -kCapitalHeight * style_.size << "'><stop stop-color=" << attribute(style_.topColor)
        << "/><stop offset='1' stop-color=" << attribute(style_.bottomColor) << "/></linearGradient>"
        << "<text font-family=" << attribute(style_.family) << " font-size='" << style_.size
        << "' font-weight='" << (style_.bold ? "bold" : "normal")
        << "' fill='url(#ink)' paint-order='stroke' stroke-linejoin='round' stroke-width='"
        << 2 * style_.outline << "' stroke=" << attribute(style_.outlineColor) << '>' << escapeXml(character)
        << "</text>";
    return svg.str();
}

}  // namespace builder
