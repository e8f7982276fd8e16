/*
 * Converts colours between channels from 0 to 1 and other notations.
 */
#include "host/core/Color.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdint>

namespace host {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12G456" is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: FF8000 becomes FF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::FromHsv(float hue, float saturation, float value) {
    // Hue 0 with full saturation and value gives k = 5, 3 and 1, so the clamped terms are 0, 1 and
    // 1 and the colour is red.
    const auto channel = [&](float sector) {
        const float k = Repeat(sector + hue * 6, 6);
        return value - value * saturation * Clamp01(std::min(k, 4 - k));
    };
    return {channel(5), channel(3), channel(1), 1};
}

std::string Color::Hex() const {
    // Clamping keeps each channel within two digits.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace host
