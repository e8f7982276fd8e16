/*
 * Loads the project once, on first use, and checks the lists that other content relies on.
 */
#include "host/content/Project.h"

#include "host/content/Assets.h"
#include "host/core/Immortal.h"

namespace host {

const Project& Project::Get() {
    static Immortal<std::shared_ptr<Project>> project;
    if (!*project) *project = Assets::Load<Project>("project.yaml");
    return **project;
}

void Project::Describe(Fields& field) {
    constexpr size_t kMostLayers = 32;
    field("title", title);
    field("languages", languages);
    // Localization falls back to index 0, so the list must not be empty.
    field.Check(!languages.empty(), "languages", "must list at least one");
    field("scenes", scenes);
    field("tags", tags);
    field("layers", layers);
    field.Check(!layers.empty() && layers.size() <= kMostLayers, "layers", "must list from 1 to 32 names");

    field("ignoredContacts", ignoredContacts);
    const auto isLayer = [this](const std::string& name) { return std::ranges::count(layers, name) > 0; };
    for (auto& [layer, others] : ignoredContacts) {
        // Expanded before the check, which would refuse "*" as an unknown layer. With layers A and
        // B it becomes A and B, so a layer listed with "*" ignores itself too.
        if (std::ranges::count(others, "*") > 0) others = layers;
        field.Check(isLayer(layer) && std::ranges::all_of(others, isLayer), "ignoredContacts",
                    "names an unknown layer");
    }
}

}  // namespace host
