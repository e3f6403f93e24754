/*
 * Reads colours from hexadecimal text and mixes them component by component.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#') return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // All the digits must be used up: "#12g456" stops at the g and gives nothing.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#ff8000" becomes ff8000ff, so both lengths split alike below.
    if (!hasAlpha) bits = bits << 8 | 0xff;

    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return Color{byte(24), byte(16), byte(8), byte(0)};
}

Color blend(Color from, Color to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const auto mix = [t](float a, float b) {
        // Rounds to the nearest: halfway from 0 to 255 is 128.
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace engine
