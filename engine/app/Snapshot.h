#pragma once

#include <functional>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

namespace engine {

/// A frame drawn through GL into memory.
struct Snapshot {
    Image image;
    int drawCalls = 0;
};

/// Draws the stage from (0, 0) to `area` over black, at `scale` pixels a unit. Needs no display: where the
/// process has no GL context yet, it gets an offscreen one.
Snapshot takeSnapshot(Size area, float scale, const std::function<void(Renderer&)>& draw);

}  // namespace engine
