#pragma once

#include "host/desktop/Options.h"

namespace host {

/// The stage for a window of this size: 480 units wide, and as tall as the window's proportions ask within
/// what the screens are laid out for. It stays the same when the window is resized later.
engine::Size stageFor(engine::Size window);

/// Runs the game until its window is closed. Throws std::runtime_error, with one line for the user, when it
/// cannot start.
void play(const Options& options);

}  // namespace host
