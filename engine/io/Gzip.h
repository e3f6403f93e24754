#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whether the bytes begin with gzip's two-byte mark.
bool isGzip(std::string_view bytes);

/// Inflates gzip or zlib data. On failure it logs the cause as a warning and gives nothing.
std::optional<std::string> inflateGzip(std::string_view bytes);

}  // namespace engine
