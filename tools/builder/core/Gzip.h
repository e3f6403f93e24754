#pragma once

#include "core/Files.h"

namespace builder {

/// The header holds no name or time, so equal content gives equal bytes.
Bytes gzip(std::string_view content);

}  // namespace builder
