#pragma once

#include "core/Plan.h"

namespace builder {

/// Each recipe in audio/effects/*.txt becomes music/<its name>.mp3.
void planEffects(Plan& plan, const fs::path& soundFont);

}  // namespace builder
