#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Text.h"

/// The game is written in the engine's vocabulary throughout, so it uses the engine's names unqualified.
namespace zorvanta {
using namespace engine;
}
