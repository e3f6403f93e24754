#pragma once

#include <string>

#include "engine/armature/Armature.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// Adds the effect armature of that name to a node and plays its first movement. Null when it cannot be read.
Armature* addFigure(Node& parent, const std::string& name, Vec2 position, int zOrder = 0);
/// The same in the middle of the node's content.
Armature* addCenteredFigure(Node& parent, const std::string& name, int zOrder = 0);

}  // namespace zorvanta
