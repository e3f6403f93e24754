/*
 * Regroups bytes into 6-bit symbols and back, with BitQueue as a first-in, first-out store of bits
 * for both directions.
 */
#include "utils/Base64.h"

namespace zorvanta {
namespace {

// Changing either makes every saved profile unreadable.
constexpr std::string_view base64_alphabet =
    "ZorvantPelm7Q3_xKfB9hW1cJyD5sGu0-NiT8bRkE2wLgY6dMpA4zHqSjCUFVIXO";
constexpr char kPadding = '~';
static_assert(base64_alphabet.size() == 64);

constexpr int kSymbolBits = 6;
constexpr int kByteBits = 8;

/// Takes bits in at one width and hands them out at another.
class BitQueue {
public:
    int size() const { return size_; }

    void push(unsigned value, int width) {
        bits_ = bits_ << width | value;
        size_ += width;
    }
    unsigned pop(int width) {
        // The oldest bits leave first. After push(0xAB, 8), pop(6) gives 42, the upper six bits,
        // and the lower two wait with size_ at 2. Bits already handed out stay in bits_ but are
        // masked off.
        size_ -= width;
        return bits_ >> size_ & ((1U << width) - 1);
    }

private:
    unsigned bits_ = 0;
    int size_ = 0;
};

}  // namespace

std::string base64_encode(std::string_view bytes) {
    std::string text;
    BitQueue bits;
    for (const unsigned char byte : bytes) {
        bits.push(byte, kByteBits);
        while (bits.size() >= kSymbolBits) text += base64_alphabet[bits.pop(kSymbolBits)];
    }
    if (bits.size() > 0) {
        // Zero bits fill up the last symbol: the two bits 11 left over from 0xAB become 110000, or
        // 48.
        bits.push(0, kSymbolBits - bits.size());
        text += base64_alphabet[bits.pop(kSymbolBits)];
    }
    while (text.size() % 4 != 0) text += kPadding;
    return text;
}

std::string base64_decode(std::string_view text) {
    std::string bytes;
    BitQueue bits;
    for (const char symbol : text) {
        // The padding character is not in the alphabet, so it ends the loop as a foreign character
        // does. Fewer than eight leftover bits are dropped.
        if (!base64_is_symbol(symbol)) break;
        bits.push(base64_alphabet.find(symbol), kSymbolBits);
        if (bits.size() >= kByteBits) bytes += static_cast<char>(bits.pop(kByteBits));
    }
    return bytes;
}

bool base64_is_symbol(unsigned char character) {
    return base64_alphabet.find(static_cast<char>(character)) != std::string_view::npos;
}

}  // namespace zorvanta
