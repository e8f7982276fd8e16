#pragma once

#include <filesystem>

#include "assetgen/world/Island.h"

namespace assetgen {

// Writes models/world/props/NAME.glb, and templates/world/props/NAME.yaml, which adds the prop's colliders.
void ExportProp(const Prop& prop, const std::filesystem::path& output);

// Writes models/world/NAME.glb, with the ground and what else is the island's own, and
// templates/world/layouts/NAME.yaml, with its districts, landmarks and markers.
void ExportIsland(const Island& island, const std::filesystem::path& output);

}  // namespace assetgen
