#pragma once

#include "core/Plan.h"
#include "data/BlockCipher.h"

namespace builder {

/// Gzips and encrypts a file, as the game's decoder expects of everything under Data/.
Bytes seal(std::string_view content, const zorvanta::BlockCipher& cipher);

/// Records made from other sources, as XML, by the name of the table that they join.
using ExtraRecords = std::map<std::string, std::string>;

/// data/X.xml becomes Data/X.xml, sealed.
void planTables(Plan& plan, const zorvanta::BlockCipher& cipher, const ExtraRecords& extras);

/// particles/X.plist is copied.
void planParticles(Plan& plan);

}  // namespace builder
