#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/content/Fields.h"

namespace host {

// One of the project's layers, by which cameras and physics pick objects.
struct Layer {
    static constexpr int kCount = 32;

    // Raises an Error for a name that the project does not list.
    static Layer Named(std::string_view name);

    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

    int index = 0;
};

// A set of layers; empty unless told otherwise.
struct LayerMask {
    static constexpr LayerMask All() { return {~uint32_t{0}}; }
    static constexpr LayerMask Of(Layer layer) { return LayerMask().With(layer); }
    // The layers that the project's layer matrix lets this one meet.
    static LayerMask MetBy(Layer layer);

    constexpr bool Has(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    constexpr LayerMask With(Layer layer) const { return {bits | uint32_t{1} << layer.index}; }
    constexpr LayerMask Without(Layer layer) const { return {bits & ~(uint32_t{1} << layer.index)}; }
    bool operator==(const LayerMask&) const = default;

    uint32_t bits = 0;
};

// By name.
template <>
struct Codec<Layer> {
    static void Read(const Value& value, Layer& layer, const ReadContext&);
};

// A list of names, `All`, or `{except: [names]}`.
template <>
struct Codec<LayerMask> {
    static void Read(const Value& value, LayerMask& mask, const ReadContext&);
};

}  // namespace host
