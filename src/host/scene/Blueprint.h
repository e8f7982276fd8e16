#pragma once

#include <string>
#include <vector>

#include "host/scene/Layer.h"

namespace host {

// One object of a template or scene, with every nested template and override already laid over it.
struct Blueprint {
    // Lays a YAML object description over this one. See Template.h for the syntax.
    void Apply(const Value& description);
    // Notes that "~" in the links of this file means this object.
    void MarkAsRootOf(const Value& document) { rootOf.push_back(document.Where().file); }

    std::string name;
    std::string tag;
    Layer layer;
    bool isActive = true;
    bool isStatic = false;

    bool hasRect = false;
    Value transform = Value::Map();
    // From a component's key to its fields, and whether it starts enabled.
    Value components = Value::Map();
    std::vector<std::string> disabledComponents;

    std::vector<Blueprint> children;
    std::vector<const std::string*> rootOf;

private:
    void ApplyKey(const Value& entry);
    void ApplyComponent(const Value& component);
    Blueprint* Find(std::string_view path);
    Blueprint* FindDescendant(std::string_view wanted);
};

}  // namespace host
