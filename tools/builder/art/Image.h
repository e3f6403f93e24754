#pragma once

#include <cstdint>
#include <vector>

#include "core/Files.h"

namespace builder {

/// Pixels with straight alpha, in rows from the top.
class Image {
public:
    struct Pixel {
        std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    };

    /// A transparent image.
    Image(int width, int height);

    /// Draws a whole SVG document at this size.
    static Image fromSvg(std::string_view svg, int width, int height);
    static Image fromPng(std::string_view png);

    /// Copies `source` to (left, top), and repeats its outermost pixels `margin` times around it.
    void paste(const Image& source, int left, int top, int margin);

    /// Blends `source` over this image, which must be opaque there.
    void overlay(const Image& source, int left, int top);

    /// Cuts `bleed` pixels off every side of an opaque image. What hung over the top and the bottom fades
    /// into the opposite end, so that the result tiles vertically.
    Image tiled(int bleed) const;

    /// Encodes the image as the extension of `path` asks: .png, .jpg or .pvr.ccz.
    Bytes encodeFor(std::string_view path) const;
    static bool canEncodeFor(std::string_view path);

private:
    Pixel& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::vector<Pixel> premultiplied() const;
    Bytes toPng() const;
    Bytes toJpeg() const;
    Bytes toPvr() const;

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

}  // namespace builder
