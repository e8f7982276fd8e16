#pragma once

#include <filesystem>

#include "assetgen/kit/Model.h"

namespace assetgen {

// Writes a model as binary glTF, making the folder if need be. glTF is right-handed, so x is mirrored on the way out;
// the game mirrors it back. Colours are written as they are displayed, and a material is only a name. Whatever one
// clip moves is keyed in all of them, so that no clip inherits another's leftovers.
void WriteGlb(const Model& model, const std::filesystem::path& file);

}  // namespace assetgen
