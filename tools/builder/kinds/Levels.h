#pragma once

#include "kinds/Tables.h"

namespace builder {

/// levels/**.txt becomes the wave files and the Paths table. Returns the enemy's bullets and launchers, which
/// belong in the same tables as ours.
ExtraRecords planLevels(Plan& plan, const zorvanta::BlockCipher& cipher);

}  // namespace builder
