#pragma once

#include <vector>

#include "kivro/extensions/ExtensionsCollection.h"

namespace Kivro::ExtensionsArray {

// Helpers for collections of a fixed length.

using namespace ExtensionsCollection;

// Null if there is no such element.
auto* GetTry(auto& array, int index) {
    return IsOutOfBounds(array, index) ? nullptr : &array[index];
}

// An array that is moved in at the right size comes back as it is.
template <class T>
std::vector<T> Resize(std::vector<T> array, size_t size, const T& defaultValue = {}) {
    array.resize(size, defaultValue);
    return array;
}

void SwapElements(auto& array, int i, int j) {
    Swap(array, i, j);
}

// An index below `count` that cannot be predicted.
int DrawStrongIndex(int count);

// Does not follow the game's seed.
void Shuffle(auto& array) {
    ShuffleWith(array, DrawStrongIndex);
}

}  // namespace Kivro::ExtensionsArray
