#pragma once

#include <optional>

#include "engine/app/InputEvent.h"

union SDL_Event;

namespace engine {

class Window;

/// What an event of SDL's means to the stage, if anything. The left mouse button is a finger, and Escape is
/// the back key.
std::optional<InputEvent> translateInput(const SDL_Event& event, const Window& window);

}  // namespace engine
