/*
 * Builds an object by laying descriptions over it. Apply copies in the template, runs the keys
 * through ApplyKey, and ends with the overrides, each of them another Apply on a descendant that
 * Find looks up. Children go through Apply too, so their own templates are expanded before an
 * outer override reaches into them. Children are appended and component fields merged, while a
 * plain value such as the name is replaced.
 */
#include "host/scene/Blueprint.h"

#include "host/content/Project.h"
#include "host/scene/Template.h"

namespace host {
namespace {

std::string ReadTag(const Value& value) {
    if (std::ranges::count(Project::Get().tags, value.AsText()) == 0) value.Fail("unknown tag '{}'", value.AsText());
    return value.AsText();
}

}  // namespace

void Blueprint::Apply(const Value& description) {
    // Whatever the order in the file: the base first, and overrides last, when all their targets exist.
    if (const Value* base = description.Find("template")) {
        // The assignment below replaces the whole object, so children or components already here
        // would be lost.
        if (!children.empty() || !components.Entries().empty()) base->Fail("an override cannot change the template");
        const auto source = Assets::LoadField<Template>(*base);
        if (!source->IsComplete()) base->Fail("{} contains itself", source->Path());
        *this = source->GetBlueprint();
    }
    for (const Value& entry : description.Entries()) ApplyKey(entry);
    if (const Value* overrides = description.Find("overrides")) {
        for (const Value& change : overrides->Entries()) {
            // Looked up afresh for each change: an earlier one may have added children, which can
            // move their siblings in memory.
            Blueprint* target = Find(change.Key());
            if (!target) change.Fail("there is no '{}' below '{}' to override", change.Key(), name);
            target->Apply(change);
        }
    }
}

void Blueprint::ApplyKey(const Value& entry) {
    const std::string& key = entry.Key();
    if (key == "name") {
        name = entry.AsText();
    } else if (key == "active") {
        isActive = entry.AsBool();
    } else if (key == "static") {
        isStatic = entry.AsBool();
    } else if (key == "tag") {
        tag = ReadTag(entry);
    } else if (key == "layer") {
        ReadValue(entry, layer);
    } else if (key == "position" || key == "rotation" || key == "scale") {
        transform.Set(key, entry);
    } else if (key == "rect") {
        hasRect = true;
        transform.SetWhere(entry.Where());
        // These fields land in the same map as position, rotation and scale.
        for (const Value& field : entry.Entries()) transform.Set(field.Key(), field);
    } else if (key == "components") {
        for (const Value& component : entry.Entries()) ApplyComponent(component);
    } else if (key == "children") {
        for (const Value& child : entry.Items()) {
            // A template can supply the name.
            if (!child.Find("name") && !child.Find("template")) child.Fail("an object needs a name");
            children.emplace_back().Apply(child);
        }
    } else if (key != "template" && key != "overrides") {
        entry.Fail("an object has no '{}'", key);
    }
}

// Merges field by field: {a: 1, b: 2} with {b: 3} laid over it gives {a: 1, b: 3}.
void Blueprint::ApplyComponent(const Value& component) {
    const Value* inherited = components.Find(component.Key());
    Value fields = inherited ? *inherited : Value::Map();
    fields.SetWhere(component.Where());
    for (const Value& field : component.Entries()) {
        if (field.Key() == "enabled") {
            // Erasing first keeps the key from being listed twice, and lets a true undo an
            // inherited false. Without this field the inherited state stays.
            std::erase(disabledComponents, component.Key());
            if (!field.AsBool()) disabledComponents.push_back(component.Key());
        } else {
            fields.Set(field.Key(), field);
        }
    }
    components.Set(component.Key(), std::move(fields));
}

Blueprint* Blueprint::Find(std::string_view path) {
    const bool atAnyDepth = path.starts_with("**/");
    if (atAnyDepth) path.remove_prefix(3);
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);

    Blueprint* next = nullptr;
    if (atAnyDepth) {
        next = FindDescendant(step);
    } else if (const auto child = std::ranges::find(children, step, &Blueprint::name); child != children.end()) {
        next = &*child;
    }
    return !next || slash == std::string_view::npos ? next : next->Find(path.substr(slash + 1));
}

// Goes depth first: a match deep below one child wins over a later sibling of that child.
Blueprint* Blueprint::FindDescendant(std::string_view wanted) {
    for (Blueprint& child : children) {
        if (child.name == wanted) return &child;
        if (Blueprint* found = child.FindDescendant(wanted)) return found;
    }
    return nullptr;
}

}  // namespace host
