#pragma once

#include <string>
#include <vector>

#include "art/Picture.h"

namespace builder {

/// Lays pictures out in rows on a plain ground, each with its box, pivot and id, for an artist to look at.
Job contactSheet(const std::vector<const Picture*>& pictures, const std::string& background);

}  // namespace builder
