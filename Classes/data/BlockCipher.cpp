/*
 * Turns bytes into 32-bit words and scrambles them in rounds, each word changed by a mix of its
 * neighbours, the key and the round. Decryption runs the same rounds and words in reverse and
 * subtracts, so both sides must agree on the round count and the order. The length stored as the
 * last word then tells how much padding to cut off.
 */
#include "data/BlockCipher.h"

#include <algorithm>

namespace zorvanta {
namespace {

using Words = std::vector<std::uint32_t>;

constexpr std::uint32_t kDelta = 0x9E3779B9;
constexpr std::size_t kWordSize = 4;

std::uint32_t roundsFor(const Words& words) {
    // Short data gets more rounds: 2 words give 6 + 26 = 32, while 53 or more give 6. An empty
    // list would divide by zero.
    return static_cast<std::uint32_t>(6 + 52 / words.size());
}

Words toWords(std::span<const std::uint8_t> bytes) {
    // Rounded up, so 5 bytes make 2 words, and the bytes left over stay zero.
    Words words((bytes.size() + kWordSize - 1) / kWordSize);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        words[i / kWordSize] |= std::uint32_t{bytes[i]} << (8 * (i % kWordSize));
    }
    return words;
}

std::vector<std::uint8_t> toBytes(const Words& words, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(words[i / kWordSize] >> (8 * (i % kWordSize)));
    }
    return bytes;
}

}  // namespace

BlockCipher::BlockCipher(std::string_view key) {
    std::array<std::uint8_t, sizeof key_> padded{};
    std::copy_n(key.begin(), std::min(key.size(), padded.size()), padded.begin());
    std::ranges::copy(toWords(padded), key_.begin());
}

std::vector<std::uint8_t> BlockCipher::encrypt(std::span<const std::uint8_t> plain) const {
    Words words = toWords(plain);
    words.push_back(static_cast<std::uint32_t>(plain.size()));
    for (std::uint32_t round = 1; round <= roundsFor(words); ++round) {
        for (std::size_t i = 0; i < words.size(); ++i) words[i] += mix(words, i, round * kDelta);
    }
    return toBytes(words, words.size() * kWordSize);
}

std::optional<std::vector<std::uint8_t>> BlockCipher::decrypt(std::span<const std::uint8_t> payload) const {
    Words words = toWords(payload);
    if (words.size() < 2) return std::nullopt;
    for (std::uint32_t round = roundsFor(words); round > 0; --round) {
        // From last to first, so that each word meets the same neighbours as when it was
        // encrypted: the one before already changed in that round, the one after not yet.
        for (std::size_t i = words.size(); i-- > 0;) words[i] -= mix(words, i, round * kDelta);
    }
    const std::size_t length = words.back();
    const std::size_t room = (words.size() - 1) * kWordSize;
    // With 3 words the room is 8, so only lengths of 5 to 8 pass; a shorter text would have filled
    // fewer words.
    if (length > room || length + kWordSize <= room) return std::nullopt;
    return toBytes(words, length);
}

std::uint32_t BlockCipher::mix(const Words& words, std::size_t index, std::uint32_t sum) const {
    // The words form a ring, in which the first and the last are neighbours.
    const std::uint32_t before = index == 0 ? words.back() : words[index - 1];
    const std::uint32_t after = index + 1 == words.size() ? words.front() : words[index + 1];
    const std::uint32_t keyWord = key_[(index ^ (sum >> 2)) & 3];
    return (((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4))) ^
           ((sum ^ after) + (keyWord ^ before));
}

}  // namespace zorvanta
