#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

// Writes a content file under a heading that marks it as generated, making the folder if need be.
void WriteYaml(const std::string& text, const std::filesystem::path& file);

}  // namespace assetgen
