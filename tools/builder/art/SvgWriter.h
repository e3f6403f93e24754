#pragma once

#include <string>

#include "art/ArtSource.h"
#include "art/Formulas.h"

namespace builder {

/// Writes elements of art sources as plain SVG, for one frame.
class SvgWriter {
public:
    SvgWriter(int frame, int frameCount);

    void write(const SvgNode& node);

    /// Writes an element's start tag only.
    void open(const SvgNode& element);
    void append(std::string_view markup) { text_ += markup; }

    const std::string& text() const { return text_; }

private:
    void writeRepeat(const SvgNode& repeat);

    Formulas formulas_;
    std::string text_;
};

}  // namespace builder
