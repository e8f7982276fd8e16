#pragma once

#include <string>
#include <string_view>

namespace host {

// The name of a shader property, made quick to compare. Keep one in a static for a property that is set every frame.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const { return *_name; }
    bool operator==(const PropertyId&) const = default;

private:
    const std::string* _name;
};

}  // namespace host
