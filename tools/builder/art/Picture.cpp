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

std::string viewBoxOf(const Picture& picture) {
    return formatNumber(picture.box.left) + ' ' + formatNumber(picture.box.top) + ' ' +
           formatNumber(1.0 * picture.pixelWidth() / kPixelsPerUnit) + ' ' +
           formatNumber(1.0 * picture.pixelHeight() / kPixelsPerUnit);
}

}  // namespace

int Picture::pixelWidth() const {
    return toPixels(box.width);
}

int Picture::pixelHeight() const {
    return toPixels(box.height);
}

Job Picture::render(const std::string& path) const {
    const std::string opening =
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox=)" +
        inQuotes(viewBoxOf(*this)) + '>';
    const auto make = [opening, path, markup = markup, width = pixelWidth(), height = pixelHeight()](auto&) {
        return Image::fromSvg(opening + markup() + "</svg>", width, height).encodeFor(path);
    };
    return {place, kRevision + opening + digest + fs::path(path).extension().string(), make};
}

}  // namespace builder
