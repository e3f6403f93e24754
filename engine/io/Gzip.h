#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Whether the bytes begin with gzip's two-byte mark.
bool isGzip(std::string_view bytes);

/// Far more than any file of the game inflates to, and little enough that a small file made to inflate
/// without end cannot take the machine's memory.
constexpr std::size_t kMaxInflatedSize = std::size_t{32} << 20;

/// Inflates gzip or zlib data of at most kMaxInflatedSize bytes. On failure, that limit included, it logs the
/// cause as a warning and gives nothing.
std::optional<std::string> inflateGzip(std::string_view bytes);

}  // namespace engine
