/*
 * A measured drawing becomes a job here: the box, in units, fixes the pixel size and the viewBox,
 * and the job's function wraps the markup in an svg element, draws it and encodes it.
 */
#include "art/Picture.h"

#include <cmath>

#include "art/Image.h"
#include "core/Text.h"

namespace builder {
namespace {

constexpr char kRevision[] = "picture 1";

int toPixels(double units) {
    return static_cast<int>(std::ceil(units * kPixelsPerUnit));
}

std::string toUnits(int pixels) {
    return formatNumber(1.0 * pixels / kPixelsPerUnit);
}

}  // namespace

int Picture::pixelWidth() const {
    return toPixels(box.width);
}

int Picture::pixelHeight() const {
    return toPixels(box.height);
}

Job Picture::render(const std::string& path) const {
    const int bleed = toPixels(box.bleed);
    const int width = pixelWidth() + 2 * bleed;
    const int height = pixelHeight() + 2 * bleed;
    // Width and height come back from the rounded-up pixels, not from the box, so the scale stays
    // exact: a width of 10.3 units takes 21 pixels and is shown as 10.5 units.
    const std::string viewBox = formatNumber(box.left - box.bleed) + ' ' + formatNumber(box.top - box.bleed) +
                                ' ' + toUnits(width) + ' ' + toUnits(height);
    const std::string opening =
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox=)" +
        inQuotes(viewBox) + '>';
    const auto make = [opening, path, markup = markup, width, height, bleed](auto&) {
        const Image image = Image::fromSvg(opening + markup() + "</svg>", width, height);
        return bleed > 0 ? image.tiled(bleed).encodeFor(path) : image.encodeFor(path);
    };
    // The digest stands in for the markup, which is only generated inside `make`.
    return {place, kRevision + opening + digest + fs::path(path).extension().string(), make};
}

}  // namespace builder
