#pragma once

#include <optional>
#include <string_view>

namespace assetgen {

// A General MIDI instrument, or one drum of the standard kit.
struct Instrument {
    // Throws if there is none of that name.
    static Instrument Named(std::string_view name);

    int program = 0;
    std::optional<int> drumKey;
    float cents = 0;  // Brings samples that are out of tune back to pitch.
};

}  // namespace assetgen
