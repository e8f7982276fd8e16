/*
 * Shortens large amounts by taking the first table row whose threshold the value reaches, and
 * falls back to plain digits.
 */
#include "game/screens/Formats.h"

#include <fmt/core.h>

#include <cmath>

namespace Game {
namespace {

// Largest first, because the first match wins.
constexpr struct {
    int from;
    float unit;
    const char* suffix;
} kAbbreviations[] = {{1'000'000'000, 1e9f, "B"}, {1'000'000, 1e6f, "M"}, {100'000, 1e3f, "K"}};

}  // namespace

std::string FormatCash(int value) {
    for (const auto& [from, unit, suffix] : kAbbreviations) {
        if (value < from) continue;
        // Rounds to tenths: 123,456 gives 1235 and reads "123.5 K", while 100,000 gives 1000 and
        // drops the zero to read "100 K".
        const long tenths = std::lround(static_cast<float>(value) / unit * 10);
        return tenths % 10 == 0 ? fmt::format("{} {}", tenths / 10, suffix)
                                : fmt::format("{}.{} {}", tenths / 10, tenths % 10, suffix);
    }
    return std::to_string(value);
}

std::string CashText(int value) {
    return FormatCash(value) + " $";
}

}  // namespace Game
