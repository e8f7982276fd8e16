#pragma once

#include <string>

namespace host {

class Model;

// Fills an empty model from a binary glTF asset, mirroring x. Raises an Error that names the file if it is faulty.
void ReadGlb(const std::string& path, Model& model);

}  // namespace host
