#pragma once

#include <optional>
#include <vector>

#include "kivro/extensions/ExtensionsCollection.h"

namespace Kivro::ExtensionsList {

// Helpers for collections that grow and shrink.

using namespace ExtensionsCollection;

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
}

// Takes the last element away.
template <class T>
std::optional<T> Pop(std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    std::optional<T> last = std::move(list.back());
    list.pop_back();
    return last;
}

template <class T>
void Resize(std::vector<T>& list, size_t size, const T& defaultValue = {}) {
    list.resize(size, defaultValue);
}

// A list of what each element's own Clone answers.
template <class Pointer>
std::vector<Pointer> Clone(const std::vector<Pointer>& list) {
    std::vector<Pointer> clones;
    for (const Pointer& item : list) clones.push_back(item->Clone());
    return clones;
}

// Follows the game's seed.
void Shuffle(auto& list) {
    ShuffleWith(list, [](int count) { return host::Random().Integer(0, count); });
}

}  // namespace Kivro::ExtensionsList
