/*
 * Draws SVG, reads PNG, combines pictures and encodes them for the file type wanted. Pixels are
 * held with straight alpha: what cairo draws is converted on the way in, and formats that need
 * premultiplied colour get a converted copy on the way out. The combining methods do no clipping,
 * so the caller must leave room for what it places. Failures reported by librsvg and libpng become
 * exceptions.
 */
#include "art/Image.h"

#include <librsvg/rsvg.h>
#include <png.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Gzip.h"

namespace builder {
namespace {

constexpr int kChannels = 4;
constexpr int kJpegQuality = 88;

// Takes over the error and frees it as the exception leaves, after its message has been copied. A
// null error is allowed.
[[noreturn]] void fail(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(std::string("cannot draw this: ") + (error ? error->message : "librsvg failed"));
}

/// Cairo keeps a pixel as one word of premultiplied ARGB.
Image::Pixel fromCairo(std::uint32_t word) {
    const std::uint32_t alpha = word >> 24;
    // A clear pixel has no colour to recover, and would divide by zero below.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Undoes the premultiplying, rounded to nearest: 64 at alpha 128 gives (64 * 255 + 64) /
        // 128 = 128. The cap covers a channel that is larger than its alpha.
        return static_cast<std::uint8_t>(std::min(255U, ((word >> shift & 0xFF) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

Image Image::fromSvg(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!handle) fail(error);

    // The words start at zero, which is fully transparent. Cairo draws straight into them, so they
    // must outlive the surface.
    std::vector<std::uint32_t> words(static_cast<std::size_t>(width) * height);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * kChannels);
    cairo_t* canvas = cairo_create(surface);
    // The document is fitted to this viewport, so the size asked for decides the scale.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(handle.get(), canvas, &viewport, &error);
    // Both go before the check, so that a throw leaks neither, and before the words are read,
    // since cairo need not have finished drawing while the surface is in use.
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    if (!drawn) fail(error);

    Image image(width, height);
    std::ranges::transform(words, image.pixels_.begin(), fromCairo);
    return image;
}

Image Image::fromPng(std::string_view png) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&header, png.data(), png.size())) {
        throw std::runtime_error(header.message);
    }
    // Set between the two calls, this makes libpng convert whatever the file holds to four
    // channels of eight bits.
    header.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(header.width), static_cast<int>(header.height));
    if (!png_image_finish_read(&header, nullptr, image.pixels_.data(), 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    return image;
}

// Copies the source, alpha included, and repeats its edge pixels outwards so that sampling
// slightly past the edge still finds its colour. Four pixels with a margin of 2 are read as 0, 0,
// 0, 1, 2, 3, 3, 3. With a margin, the source must not be empty, or the clamps have no valid
// range.
void Image::paste(const Image& source, int left, int top, int margin) {
    for (int y = -margin; y < source.height_ + margin; ++y) {
        for (int x = -margin; x < source.width_ + margin; ++x) {
            at(left + x, top + y) =
                source.at(std::clamp(x, 0, source.width_ - 1), std::clamp(y, 0, source.height_ - 1));
        }
    }
}

// Takes the ground as opaque and leaves its alpha alone. A 200 at alpha 51 over 100 gives (200 *
// 51 + 100 * 204) / 255 = 120.
void Image::overlay(const Image& source, int left, int top) {
    for (int y = 0; y < source.height_; ++y) {
        for (int x = 0; x < source.width_; ++x) {
            const Pixel& over = source.at(x, y);
            Pixel& under = at(left + x, top + y);
            for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue}) {
                const int sum = over.*channel * over.alpha + under.*channel * (255 - over.alpha);
                under.*channel = static_cast<std::uint8_t>(sum / 255);
            }
        }
    }
}

// Cuts the bleed from the sides and blends top into bottom, so that copies stacked vertically join
// without a seam. At height 100 and bleed 10 the tile has 80 rows: row 69 comes from source row
// 79, and row 70 is almost wholly source row 80, blending towards row 0 and those after it. The
// last row and the first then follow on from source row 9 to 10.
Image Image::tiled(int bleed) const {
    Image tile(width_ - 2 * bleed, height_ - 2 * bleed);
    for (int y = 0; y < tile.height_; ++y) {
        // A row near the top is also drawn a whole tile lower. The upper one gains weight down the overlap.
        const int row = (y + bleed) % tile.height_;
        const bool overlaps = row < 2 * bleed;
        const double way = overlaps ? (row + 0.5) / (2 * bleed) : 1;
        // An S-curve from 0 to 1 that is flat at both ends, so the blend starts and stops without
        // a visible edge.
        const double weight = way * way * (3 - 2 * way);
        for (int x = 0; x < tile.width_; ++x) {
            Pixel& pixel = tile.at(x, y) = at(x + bleed, row);
            if (!overlaps) continue;
            // Stays inside the picture: `row` is below twice the bleed, and the tile is that much
            // shorter than the source.
            const Pixel& twin = at(x + bleed, row + tile.height_);
            // Only colour is mixed. The alpha remains that of the upper row.
            for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue}) {
                const double mixed = std::lerp(twin.*channel, pixel.*channel, weight);
                pixel.*channel = static_cast<std::uint8_t>(std::lround(mixed));
            }
        }
    }
    return tile;
}

bool Image::canEncodeFor(std::string_view path) {
    return path.ends_with(".png") || path.ends_with(".jpg") || path.ends_with(".pvr.ccz");
}

// An unknown ending gives PNG rather than an error, so ask canEncodeFor first where that matters.
Bytes Image::encodeFor(std::string_view path) const {
    if (path.ends_with(".jpg")) return toJpeg();
    if (path.ends_with(".pvr.ccz")) return gzip(toPvr());
    return toPng();
}

// Works on a copy, so the image itself keeps its straight alpha. Adding 127 rounds to nearest: 200
// at alpha 128 becomes 100.
std::vector<Image::Pixel> Image::premultiplied() const {
    std::vector<Pixel> pixels = pixels_;
    for (Pixel& pixel : pixels) {
        for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.alpha + 127) / 255);
        }
    }
    return pixels;
}

Bytes Image::toPng() const {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = static_cast<png_uint_32>(width_);
    header.height = static_cast<png_uint_32>(height_);
    header.format = PNG_FORMAT_RGBA;
    // An upper bound for the encoded size. Writing replaces it with the true size, to which the
    // buffer is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    Bytes png(size, '\0');
    if (!png_image_write_to_memory(&header, png.data(), &size, 0, pixels_.data(), 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    png.resize(size);
    return png;
}

Bytes Image::toJpeg() const {
    Bytes jpeg;
    // The encoder delivers its output in pieces, and each is added to the buffer passed as
    // `target`.
    const auto append = [](void* target, void* data, int size) {
        static_cast<Bytes*>(target)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // JPEG has no alpha: premultiplying lays the picture on black.
    stbi_write_jpg_to_func(append, &jpeg, width_, height_, kChannels, premultiplied().data(), kJpegQuality);
    return jpeg;
}

Bytes Image::toPvr() const {
    const std::uint32_t header[] = {
        0x03525650,  // "PVR", version 3
        0x02,        // premultiplied
        0x61626772,  // channels "rgba"
        0x08080808,  // of eight bits each
        0,           // linear colour space
        0,           // unsigned bytes
        static_cast<std::uint32_t>(height_),
        static_cast<std::uint32_t>(width_),
        1,  // depth
        1,  // surfaces
        1,  // faces
        1,  // mipmap levels
        0,  // bytes of metadata
    };
    Bytes pvr;
    for (const std::uint32_t word : header) {
        // Writes the low byte first on every machine, so the first word comes out as "PVR" and a
        // byte of 3.
        for (int shift = 0; shift < 32; shift += 8) pvr += static_cast<char>(word >> shift);
    }
    // The pixels are copied as raw bytes, which relies on Pixel being exactly red, green, blue and
    // alpha without padding.
    return pvr.append(reinterpret_cast<const char*>(premultiplied().data()), pixels_.size() * kChannels);
}

}  // namespace builder
