#pragma once

#include "engine/render/DrawNode.h"

namespace host {

constexpr engine::Color kGlass{9, 20, 38, 245};
constexpr engine::Color kCyan{72, 214, 255};
constexpr engine::Color kPaleText{226, 242, 255};

/// A pane with two cut corners and a bright edge, like those of the game. Its position is its centre.
engine::Ref<engine::DrawNode> makePlate(engine::Size size, float cut, engine::Color fill = kGlass,
                                        engine::Color edge = kCyan);

}  // namespace host
