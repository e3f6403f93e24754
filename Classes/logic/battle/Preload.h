#pragma once

#include <optional>

namespace zorvanta {

/// Loads the effects, pick-ups, lasers, sounds, stories and dialogs that a battle may come to need, so that
/// none of its frames waits for a file. The enemies' own armatures are the loading scene's business.
void preloadBattle(std::optional<int> campaignLevel);

}  // namespace zorvanta
