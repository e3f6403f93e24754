#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace preview {

struct LayoutOptions {
    std::vector<std::string> layouts;  ///< Such as "ui/GameUi1/WinLayer".
    std::vector<float> heights{800};
    /// Whether the widgets that start hidden are drawn too.
    bool showHidden = false;
    float scale = 1;
};

/// Draws a screen for each layout at each height, side by side; nothing when a layout cannot be read.
std::optional<engine::Image> drawLayouts(const LayoutOptions& options);

}  // namespace preview
