/*
 * Keeps shader properties in a small list searched from the front, and reads them from content.
 * Numbers, vectors and colours share one Vec4, while a texture has its own slot beside it. The
 * setters go through FindOrAdd, so an id occurs once, and the getters through Find, which adds
 * nothing.
 */
#include "host/render/PropertyBlock.h"

#include "host/core/Immortal.h"

namespace host {

PropertyBlock& PropertyBlock::Globals() {
    static Immortal<PropertyBlock> globals;
    return *globals;
}

Color PropertyBlock::GetColor(PropertyId id) const {
    const Vec4 value = GetVector(id);
    return {value.r, value.g, value.b, value.a};
}

Vec4 PropertyBlock::GetVector(PropertyId id) const {
    const Property* property = Find(id);
    return property ? property->value : Vec4();
}

std::shared_ptr<const Texture> PropertyBlock::GetTexture(PropertyId id) const {
    const Property* property = Find(id);
    return property ? property->texture : nullptr;
}

const PropertyBlock::Property* PropertyBlock::Find(PropertyId id) const {
    const auto found = std::ranges::find(_properties, id, &Property::id);
    return found == _properties.end() ? nullptr : &*found;
}

PropertyBlock::Property& PropertyBlock::FindOrAdd(PropertyId id) {
    const auto found = std::ranges::find(_properties, id, &Property::id);
    // The reference holds until the next property is added, which may move the list. New ones go
    // at the end, and == compares blocks in that order.
    return found == _properties.end() ? _properties.emplace_back(Property{id}) : *found;
}

void Codec<PropertyBlock>::Read(const Value& value, PropertyBlock& block, const ReadContext&) {
    for (const Value& entry : value.Entries()) {
        const PropertyId id(entry.Key());
        if (entry.IsNull()) {
            entry.FailExpected("a number, a list, a texture or a colour in quotes");
        } else if (entry.IsNumber()) {
            block.SetFloat(id, FromValue<float>(entry));
        } else if (entry.IsList() && entry.Items().size() == 2) {
            // Pairs must be caught before the general list case below, which reads a colour. [2,
            // 3] is stored as (2, 3, 0, 0).
            block.SetVector(id, Vec4(FromValue<Vec2>(entry), 0, 0));
        } else if (entry.IsList() || (entry.IsText() && entry.AsText().starts_with('#'))) {
            block.SetColor(id, FromValue<Color>(entry));
        } else {
            // Whatever is left is taken for a texture, including text without a leading '#'.
            block.SetTexture(id, Assets::LoadField<Texture>(entry));
        }
    }
}

}  // namespace host
