#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zorvanta {

/// What an encrypted resource file starts with; the cipher's payload follows it.
inline constexpr std::string_view kResourceSignature = "DAKGVA@8771";

/// Corrected Block TEA over little-endian words, the last of which holds the length of the plain data.
/// The resource builder compiles this file too, so it depends on nothing else in the game.
class BlockCipher {
public:
    /// A key is cut, or filled with zeros, to 16 bytes.
    explicit BlockCipher(std::string_view key);

    /// `plain` must not be empty: the cipher needs two words.
    std::vector<std::uint8_t> encrypt(std::span<const std::uint8_t> plain) const;

    /// Gives nothing for a payload that is too short, damaged, or made with another key.
    std::optional<std::vector<std::uint8_t>> decrypt(std::span<const std::uint8_t> payload) const;

private:
    std::uint32_t mix(const std::vector<std::uint32_t>& words, std::size_t index, std::uint32_t sum) const;

    std::array<std::uint32_t, 4> key_{};
};

}  // namespace zorvanta
