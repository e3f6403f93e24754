#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Red, green, blue and opacity from 0 to 255, not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    /// One colour seen through the other.
    constexpr Color operator*(Color other) const {
        const auto times = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }
    bool operator==(const Color&) const = default;
};

constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};

/// The colour a fraction t of the way between the two; t is held to [0, 1].
Color blend(Color from, Color to, float t);

}  // namespace engine
