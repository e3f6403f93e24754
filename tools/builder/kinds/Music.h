#pragma once

#include "core/Plan.h"

namespace builder {

/// audio/music/X.abc becomes the loop music/X.mp3.
void planMusic(Plan& plan, const fs::path& soundFont);

}  // namespace builder
