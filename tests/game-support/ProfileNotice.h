#pragma once

#include <string>

#include "tests/support/Stage.h"

namespace tests {

/// The message about the profile that is up over every screen; empty while there is none.
std::string profileNotice();
/// Closes it with its button, as the player would, and waits until it has gone.
void closeProfileNotice(Stage& stage);

}  // namespace tests
