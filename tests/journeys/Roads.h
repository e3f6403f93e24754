#pragma once

#include <string_view>

#include "tests/player/Player.h"

namespace tests {

/// From the logo over the splash to the main menu.
void launchToMainMenu(Player& player);
/// The same for a veteran, who closes the pop-ups and taps a mode's button.
void launchMode(Player& player, std::string_view button);
/// Taps Continue on a result screen, after picking a reward card if there are any.
void leaveResults(Player& player);

}  // namespace tests
