#pragma once

#include "core/Plan.h"

namespace builder {

/// fonts/X.json becomes the bitmap font fonts/X.fnt and its page fonts/X.png.
void planFonts(Plan& plan);

}  // namespace builder
