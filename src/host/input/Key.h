#pragma once

#include <optional>
#include <string_view>

#include "host/content/Fields.h"

namespace host {

// The keys that the game can tell apart. A phone's back key is Escape.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Left, Right, Up, Down,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Down) + 1;

// Reads a name such as "F", "1", "Space" or "left", in either case.
std::optional<Key> ParseKey(std::string_view name);

template <>
struct Codec<Key> {
    static void Read(const Value& value, Key& key, const ReadContext&);
};

}  // namespace host
