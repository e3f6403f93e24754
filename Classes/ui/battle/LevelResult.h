#pragma once

// What winning the chosen campaign or boss level does to the profile.

namespace zorvanta {

/// Rates the battle that has just ended with one to three stars, stores them and returns them.
int storeStars();

/// Opens the next level if this was the highest open one.
void openNextLevel();

/// Whether the stored stars earn a reward card. A level's three-star reward counts as taken from now on.
bool claimCardReward();

}  // namespace zorvanta
