/*
 * Translates layer names into indices and bit masks. A layer's index is its position in the
 * project's list, and names are resolved through one lookup that leaves an unknown name to its
 * caller: Named throws, while the codec fails on the value it was reading.
 */
#include "host/scene/Layer.h"

#include <array>

#include "host/content/Project.h"

namespace host {
namespace {

std::optional<Layer> FindLayer(std::string_view name) {
    const auto& names = Project::Get().layers;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return Layer{static_cast<int>(found - names.begin())};
}

// Starts with every layer meeting every other, then clears each ignored pair in both rows, so the
// matrix stays symmetric.
std::array<LayerMask, Layer::kCount> BuildMatrix() {
    std::array<LayerMask, Layer::kCount> matrix;
    matrix.fill(LayerMask::All());
    for (const auto& [name, others] : Project::Get().ignoredContacts) {
        for (const std::string& other : others) {
            const Layer a = Layer::Named(name);
            const Layer b = Layer::Named(other);
            matrix[a.index] = matrix[a.index].Without(b);
            matrix[b.index] = matrix[b.index].Without(a);
        }
    }
    return matrix;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
    const auto layer = FindLayer(name);
    if (!layer) throw Error("unknown layer '{}'", name);
    return *layer;
}

const std::string& Layer::Name() const {
    return Project::Get().layers.at(index);
}

LayerMask LayerMask::MetBy(Layer layer) {
    // Built on the first call and then kept, so later changes to the project's ignored contacts do
    // not show.
    static const auto matrix = BuildMatrix();
    return matrix[layer.index];
}

void Codec<Layer>::Read(const Value& value, Layer& layer, const ReadContext&) {
    const auto found = FindLayer(value.AsText());
    if (!found) value.Fail("unknown layer '{}'", value.AsText());
    layer = *found;
}

void Codec<LayerMask>::Read(const Value& value, LayerMask& mask, const ReadContext&) {
    if (value.IsText() && value.AsText() == "All") {
        mask = LayerMask::All();
    } else if (value.IsMap()) {
        // Excluding layers 0 and 2 inverts 0b101 into 0xFFFFFFFA, which also includes indices that
        // have no name.
        mask = {~FromValue<LayerMask>(value.At("except")).bits};
    } else {
        mask = {};
        for (const Value& name : value.Items()) mask = mask.With(FromValue<Layer>(name));
    }
}

}  // namespace host
