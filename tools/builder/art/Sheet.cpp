/*
 * Packs frames into one texture and writes both that texture and the list of where its frames lie.
 * The constructor tries one width after another and keeps the cheapest packing, which settles the
 * frames' corners and the sheet's size. Rendering and listing afterwards only read these, so the
 * two outputs agree. The frames point to their pictures without owning them, so the pictures must
 * live as long as the sheet is used.
 */
#include "art/Sheet.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

#include "art/Image.h"
#include "core/Text.h"

namespace builder {
namespace {

constexpr char kRevision[] = "sheet 1";

/// Each frame's edge is repeated this far, so that filtering never reaches a neighbour.
constexpr int kMargin = 2;
constexpr int kWidthStep = 128;

/// Area, with a small charge on length so that a squarer sheet wins a near tie.
int costOf(int width, int height) {
    // At equal area the squarer sheet wins: 512 by 512 costs 262144 + 65536 = 327680, while 1024
    // by 256 costs 262144 + 131072 = 393216.
    return width * height + kWidthStep * std::max(width, height);
}

}  // namespace

Sheet::Sheet(std::vector<Frame> frames, Place place) : frames_(std::move(frames)), place_(std::move(place)) {
    for (int width = kWidthStep; width <= kLargestTexture; width += kWidthStep) tryWidth(width);
    // The width is still 0 only if no attempt succeeded.
    if (width_ == 0) {
        throw SourceError(place_, "the sheet's pictures do not fit in " + std::to_string(kLargestTexture) +
                                      " pixels square");
    }
}

void Sheet::tryWidth(int width) {
    std::vector<stbrp_rect> cells(frames_.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // A cell holds the picture and its margin on both sides, so a picture 60 pixels wide takes
        // 64.
        cells[i].w = frames_[i].picture->pixelWidth() + 2 * kMargin;
        cells[i].h = frames_[i].picture->pixelHeight() + 2 * kMargin;
    }
    stbrp_context packer;
    std::vector<stbrp_node> skyline(static_cast<std::size_t>(width));
    // With as many nodes as the target is wide, the packer need not round widths up to save nodes.
    stbrp_init_target(&packer, width, kLargestTexture, skyline.data(), width);
    if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) return;

    // Starting from 1 gives a sheet without frames a size of 1 by 1, which the constructor does
    // not mistake for a failure.
    int right = 1;
    int bottom = 1;
    for (const stbrp_rect& cell : cells) {
        right = std::max(right, cell.x + cell.w);
        bottom = std::max(bottom, cell.y + cell.h);
    }
    // What counts is the extent really used, not the width tried. On a tie the earlier packing
    // stays.
    if (width_ != 0 && costOf(right, bottom) >= costOf(width_, height_)) return;
    width_ = right;
    height_ = bottom;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The corner is that of the picture itself, inside the margin: a cell at 0 puts its
        // picture at 2.
        frames_[i].left = cells[i].x + kMargin;
        frames_[i].top = cells[i].y + kMargin;
    }
}

Job Sheet::render(const std::string& imagePath) const {
    std::string recipe = kRevision + fs::path(imagePath).extension().string();
    std::vector<Job> pictures;
    std::vector<std::pair<int, int>> corners;
    for (const Frame& frame : frames_) {
        recipe += ' ' + std::to_string(frame.left) + ',' + std::to_string(frame.top);
        // These become the job's inputs in the order of the frames, so that `make` can match each
        // PNG to its corner by index.
        pictures.push_back(frame.picture->render());
        corners.emplace_back(frame.left, frame.top);
    }
    const auto make = [imagePath, corners, width = width_, height = height_](const std::vector<Bytes>& pngs) {
        Image image(width, height);
        for (std::size_t i = 0; i < pngs.size(); ++i) {
            image.paste(Image::fromPng(pngs[i]), corners[i].first, corners[i].second, kMargin);
        }
        return image.encodeFor(imagePath);
    };
    return {place_, recipe, make, std::move(pictures)};
}

Bytes Sheet::propertyList(const std::string& imagePath) const {
    Bytes text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    text += "  <key>image</key><string>" + escapeXml(fs::path(imagePath).filename().string()) + "</string>\n";
    text += "  <key>frames</key>\n  <dict>\n";
    for (const auto& [name, picture, left, top] : frames_) {
        text += "    <key>" + escapeXml(name) + "</key><string>";
        for (const int pixels : {left, top, picture->pixelWidth(), picture->pixelHeight()}) {
            text += std::to_string(pixels) + ' ';
        }
        // The last two numbers are the drawing's origin, measured in pixels from the picture's top
        // left corner: a box that starts at -10 units gives 20.
        text += formatNumber(-picture->box.left * kPixelsPerUnit) + ' ' +
                formatNumber(-picture->box.top * kPixelsPerUnit) + "</string>\n";
    }
    return text + "  </dict>\n</dict>\n</plist>\n";
}

}  // namespace builder
