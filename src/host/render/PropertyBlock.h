#pragma once

#include "host/render/PropertyId.h"
#include "host/render/Texture.h"

namespace host {

// Named values for a shader's uniforms. A uniform takes its value from the renderer's block, else from the material,
// else from the globals; failing those it is zero, or a white texture.
class PropertyBlock {
public:
    struct Property {
        bool operator==(const Property&) const = default;

        PropertyId id;
        Vec4 value;
        std::shared_ptr<const Texture> texture;
    };

    static PropertyBlock& Globals();

    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    void SetColor(PropertyId id, Color color) { SetVector(id, color.ToVec4()); }
    void SetVector(PropertyId id, Vec4 value) { FindOrAdd(id).value = value; }
    void SetTexture(PropertyId id, std::shared_ptr<const Texture> texture) {
        FindOrAdd(id).texture = std::move(texture);
    }

    // A property that is not set reads as zero or null.
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    Color GetColor(PropertyId id) const;
    Vec4 GetVector(PropertyId id) const;
    std::shared_ptr<const Texture> GetTexture(PropertyId id) const;

    bool HasProperty(PropertyId id) const { return Find(id) != nullptr; }
    const Property* Find(PropertyId id) const;
    bool operator==(const PropertyBlock&) const = default;

private:
    Property& FindOrAdd(PropertyId id);

    std::vector<Property> _properties;
};

// A map from names to numbers, lists of two to four numbers, "#RRGGBB" colours and textures.
template <>
struct Codec<PropertyBlock> {
    static void Read(const Value& value, PropertyBlock& block, const ReadContext&);
};

}  // namespace host
