#pragma once

#include <functional>
#include <string>

#include "core/Job.h"

namespace builder {

inline constexpr int kPixelsPerUnit = 2;
inline constexpr int kLargestTexture = 4096;

/// The part of a drawing that a picture shows, in units.
struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    double bleed = 0;  ///< For a picture that tiles vertically, how far beyond the box it is drawn.
};

/// One drawing, measured but not yet rendered.
struct Picture {
    std::string source;  ///< "enemies/raider"
    std::string id;      ///< "wing", or "fireball-3" for a frame
    Place place;
    Box box;
    std::string digest;                   ///< Changes whenever `markup` would.
    std::function<std::string()> markup;  ///< The SVG elements that draw it.

    std::string name() const { return source + ":" + id; }
    int pixelWidth() const;
    int pixelHeight() const;

    /// Renders the picture in the format that the extension of `path` asks for.
    Job render(const std::string& path = ".png") const;
};

}  // namespace builder
