#pragma once

#include <algorithm>
#include <cstdint>

namespace assetgen {

// A display (sRGB) colour with channels from 0 to 1.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

constexpr Colour Hex(std::uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// Blends two colours; `amount` is held between 0 and 1.
constexpr Colour Mix(Colour from, Colour to, float amount) {
    const float t = std::clamp(amount, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Darkens (below 1) or brightens (above 1) a colour.
constexpr Colour Shade(Colour colour, float factor) {
    return {std::min(colour.r * factor, 1.0f), std::min(colour.g * factor, 1.0f), std::min(colour.b * factor, 1.0f),
            colour.a};
}

// The game's palette.
inline constexpr Colour kNavy = Hex(0x17324D);
inline constexpr Colour kCream = Hex(0xFFF6E0);
inline constexpr Colour kSand = Hex(0xF2D49B);
inline constexpr Colour kGrass = Hex(0x6CC551);
inline constexpr Colour kLagoon = Hex(0x3FD0C9);
inline constexpr Colour kDeep = Hex(0x1477B8);
inline constexpr Colour kSun = Hex(0xFFC93C);
inline constexpr Colour kCoral = Hex(0xFF6B57);
inline constexpr Colour kWhite = Hex(0xFFFFFF);
inline constexpr Colour kClear = Hex(0x000000, 0);

}  // namespace assetgen
