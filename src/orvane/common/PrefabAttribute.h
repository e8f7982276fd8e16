#pragma once

#include <concepts>
#include <string_view>

namespace OrvaneCommon {

// Where a prefab singleton's template lies, and its place among the canvas's children. A class states it as
// `static constexpr PrefabAttribute kPrefab{"templates/popups/shop.yaml", 1};`; an empty name stands for
// "templates/<class name>.yaml".
struct PrefabAttribute {
    std::string_view name;
    int siblingIndex = 0;
};

template <class T>
concept HasPrefabAttribute = requires {
    { T::kPrefab } -> std::convertible_to<PrefabAttribute>;
};

}  // namespace OrvaneCommon
