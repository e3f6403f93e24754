#pragma once

#include <optional>

#include "data/WaveData.h"

namespace zorvanta {

/// Loads the effects, pick-ups, lasers, sounds, stories and dialogs that a battle may come to need, so that
/// none of its frames waits for a file. The enemies' own armatures are the loading scene's business.
void preloadBattle(std::optional<int> campaignLevel);

/// Lets go of the bosses of waves that are over. Their pictures are large, and an endless run meets them all.
void unloadBosses(const WaveTable& waves);

}  // namespace zorvanta
