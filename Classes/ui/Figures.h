#pragma once

#include <string>

#include "engine/armature/Armature.h"
#include "utils/Prelude.h"
#include "utils/ResourceNames.h"

namespace zorvanta {

/// Adds the effect armature of that name to a node and plays its first movement. Null when it cannot be read.
Armature* addFigure(Node& parent, const std::string& name, Vec2 position, int zOrder = 0,
                    const std::string& from = folder::kAnimates);
/// The same in the middle of the node's content.
Armature* addCenteredFigure(Node& parent, const std::string& name, int zOrder = 0);
/// Plays the first movement once, after which the figure removes itself.
void playFigureOnce(Node& parent, const std::string& name, Vec2 position, int zOrder = 0);

/// Adds the fighter of that armature standing still, on the first frame of its transformation.
Armature* addParkedFighter(Node& parent, const std::string& name, Vec2 position, int zOrder = 0);

}  // namespace zorvanta
