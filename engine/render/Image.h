#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

struct SDL_Surface;

namespace engine {

/// Pixels in main memory, row by row from the top, with the colours premultiplied by alpha.
/// May be made on any thread.
class Image {
public:
    Image() = default;
    /// Transparent throughout.
    Image(int width, int height);

    /// Reads a PNG, a JPEG or a PVR (version 3, RGBA, premultiplied, gzipped or not).
    static std::optional<Image> decode(std::string_view bytes);
    /// Reads a resource file. A missing or malformed one logs an error.
    static std::optional<Image> load(const std::string& file);
    /// Copies a surface of any format whose colours are not premultiplied, such as rendered text.
    static std::optional<Image> fromSurface(SDL_Surface& surface);

    int width() const { return width_; }
    int height() const { return height_; }
    Color at(int x, int y) const { return row(y)[x]; }
    std::span<Color> row(int y) { return pixels().subspan(static_cast<std::size_t>(y) * width_, width_); }
    std::span<const Color> row(int y) const {
        return pixels().subspan(static_cast<std::size_t>(y) * width_, width_);
    }
    std::span<Color> pixels() { return pixels_; }
    std::span<const Color> pixels() const { return pixels_; }

    /// Writes the pixels as they are, which is right for an opaque picture such as a screenshot.
    bool savePng(const std::string& path) const;

    bool operator==(const Image&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace engine
