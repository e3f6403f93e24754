#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace preview {

struct StripOptions {
    std::vector<std::string> armatures;  ///< Such as "flights/boss1".
    std::string movement;                ///< Empty for all of them.
    int frames = 6;
    /// Whether colliders and gun bones are drawn over the first frame.
    bool marks = false;
    float scale = 1;
};

/// Draws a row of frames for each movement of each armature; nothing when there is no such movement.
std::optional<engine::Image> drawArmatureStrips(const StripOptions& options);

}  // namespace preview
