#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

#include "host/core/Error.h"
#include "host/core/Random.h"

namespace Kivro::ExtensionsCollection {

// What arrays and lists have in common. Asking for an element that is not there raises an Error.

int Count(const auto& items) {
    return static_cast<int>(std::size(items));
}

bool IsOutOfBounds(const auto& items, int index) {
    return index < 0 || index >= Count(items);
}

auto& At(auto& items, int index) {
    if (IsOutOfBounds(items, index)) throw host::Error("there is no element {} among {}", index, Count(items));
    return items[index];
}

auto& First(auto& items) {
    return At(items, 0);
}

auto& Last(auto& items) {
    return At(items, Count(items) - 1);
}

auto& GetClamp(auto& items, int index) {
    return At(items, std::max(0, std::min(index, Count(items) - 1)));
}

// Wraps in both directions: −1 is the last element.
int GetLoopIndex(const auto& items, int index) {
    const int count = Count(items);
    if (count == 0) throw host::Error("an empty collection has no index to wrap to");
    return (index % count + count) % count;
}

auto& GetLoop(auto& items, int index) {
    return items[GetLoopIndex(items, index)];
}

void SetLoop(auto& items, int index, auto item) {
    GetLoop(items, index) = std::move(item);
}

auto& GetRandom(auto& items) {
    return At(items, host::Random().Integer(0, Count(items)));
}

void Swap(auto& items, int i, int j) {
    std::swap(At(items, i), At(items, j));
}

// `draw(n)` answers an index below n.
void ShuffleWith(auto& items, auto draw) {
    for (int count = Count(items); count > 1; --count) Swap(items, draw(count), count - 1);
}

}  // namespace Kivro::ExtensionsCollection
