/*
 * Makes one job that draws many pictures on a single sheet. The cells are placed first, then the
 * ground, captions, frames and pivot ticks are written as SVG, and the finished PNGs are laid over
 * that when the job runs. Cells, renderings and PNGs are matched by position alone, so they must
 * stay in the order of `pictures`.
 */
#include "art/ContactSheet.h"

#include <algorithm>
#include <sstream>

#include "art/Image.h"
#include "core/Text.h"

namespace builder {
namespace {

constexpr char kRevision[] = "contact sheet 1";
constexpr int kRowWidth = 1600;
constexpr int kGap = 12;
constexpr int kCaptionHeight = 18;
constexpr int kCaptionLetterWidth = 7;

struct Cell {
    const Picture* picture;
    int left;
    int top;
};

struct Page {
    std::vector<Cell> cells;
    int width = kGap;
    int height = kGap;
};

// Fills rows from left to right. With no pictures the page is just one gap wide and high.
Page layOut(const std::vector<const Picture*>& pictures) {
    Page page;
    int left = kGap;
    int top = kGap;
    for (const Picture* picture : pictures) {
        // An estimate from the number of bytes: an id of seven letters reserves 49 pixels, so that
        // captions of small pictures do not run into each other.
        const int captionWidth = static_cast<int>(picture->id.size()) * kCaptionLetterWidth;
        const int width = std::max(picture->pixelWidth(), captionWidth);
        // The first test keeps a picture wider than a row from wrapping when it already stands at
        // the left edge, which would change nothing but leave its place to chance.
        if (left > kGap && left + width > kRowWidth) {
            left = kGap;
            // The page height already covers the tallest cell so far and a gap. Pictures 100 and
            // 60 pixels high at top 12 make it 142, where the next row starts.
            top = page.height;
        }
        page.cells.push_back({picture, left, top});
        left += width + kGap;
        page.width = std::max(page.width, left);
        page.height = std::max(page.height, top + picture->pixelHeight() + kCaptionHeight + kGap);
    }
    return page;
}

std::string markupOf(const Page& page, const std::string& background) {
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " << page.width << ' ' << page.height
        << "' font-family='Play' font-size='13' fill='#cdd6e6'><rect width='100%' height='100%' fill="
        << inQuotes(escapeXml(background)) << "/>";
    for (const auto& [picture, left, top] : page.cells) {
        const int width = picture->pixelWidth();
        const int height = picture->pixelHeight();
        // The origin is the picture's top left corner. The frame starts half a pixel outside it
        // and is one larger, so its line surrounds the picture without covering it. The yellow
        // ticks above and to the left mark where the box has its zero point.
        svg << "<g transform='translate(" << left << ' ' << top << ")'>"
            << "<text y='" << height + kCaptionHeight - 2 << "'>" << escapeXml(picture->id) << "</text>"
            << "<g fill='none' stroke='#fff' stroke-opacity='.2'><rect x='-.5' y='-.5' width='" << width + 1
            << "' height='" << height + 1 << "'/></g><path stroke='#ff0' d='M"
            << -picture->box.left * kPixelsPerUnit << " -1v-4M-1 " << -picture->box.top * kPixelsPerUnit
            << "h-4'/></g>";
    }
    return svg.str() + "</svg>";
}

}  // namespace

Job contactSheet(const std::vector<const Picture*>& pictures, const std::string& background) {
    const Page page = layOut(pictures);
    const std::string markup = markupOf(page, background);
    std::vector<Job> renderings;
    renderings.reserve(pictures.size());
    for (const Picture* picture : pictures) renderings.push_back(picture->render());

    // Page and markup are captured by value, because the job outlives this call.
    const auto make = [page, markup](const std::vector<Bytes>& pngs) {
        Image image = Image::fromSvg(markup, page.width, page.height);
        for (std::size_t i = 0; i < pngs.size(); ++i) {
            image.overlay(Image::fromPng(pngs[i]), page.cells[i].left, page.cells[i].top);
        }
        return image.encodeFor(".png");
    };
    return {{"contact sheet"}, kRevision + markup, make, std::move(renderings)};
}

}  // namespace builder
