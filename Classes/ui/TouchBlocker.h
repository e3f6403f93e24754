#pragma once

#include "engine/scene/Input.h"

namespace zorvanta {

/// Handlers that keep every touch and every turn of the wheel, wherever it lands, from the nodes below.
inline engine::TouchHandlers touchBlocker() {
    return {.began = [](const engine::Touch&) { return true; },
            .wheel = [](engine::Vec2, float) { return true; },
            .swallow = true};
}

}  // namespace zorvanta
