/*
 * Writes text to a file below a fixed heading and throws if that fails.
 */
#include "assetgen/kit/Yaml.h"

#include <fstream>

namespace assetgen {

void WriteYaml(const std::string& text, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // The flush brings out write errors while they can still be reported.
    if (!(std::ofstream(file) << "# Written by tools/assetgen: change the generator, not this file.\n"
                              << text << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace assetgen
