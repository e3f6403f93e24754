#pragma once

#include "core/Plan.h"
#include "data/BlockCipher.h"

namespace builder {

/// Gzips and encrypts a file, as the game's decoder expects of everything under Data/.
Bytes seal(std::string_view content, const zorvanta::BlockCipher& cipher);

/// data/X.xml becomes Data/X.xml, sealed.
void planTables(Plan& plan, const zorvanta::BlockCipher& cipher);

/// particles/X.plist is copied.
void planParticles(Plan& plan);

}  // namespace builder
