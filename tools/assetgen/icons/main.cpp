// Turns every drawing content/icons/**/NAME.svg into icons/**/NAME.png, at the drawing's own size.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "assetgen/kit/Generator.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

bool RunProgram(std::vector<std::string> words) {
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + words[0]);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && status == 0;
}

// The picture gets its name only once it is whole, so a failed run never leaves one that looks up to date.
void Rasterise(const fs::path& drawing, const fs::path& picture) {
    const fs::path unfinished = picture.string() + ".part";
    fs::create_directories(picture.parent_path());
    if (!RunProgram({"rsvg-convert", "--output", unfinished, drawing})) {
        fs::remove(unfinished);
        throw std::runtime_error("cannot rasterise " + drawing.string());
    }
    fs::rename(unfinished, picture);
}

void PlanIcons(Generator& generator) {
    const fs::path folder = generator.content / "icons";
    if (!fs::exists(folder)) return;
    for (const fs::path& drawing : fs::recursive_directory_iterator(folder)) {
        if (drawing.extension() != ".svg") continue;
        const fs::path picture =
            generator.output / "icons" / drawing.lexically_relative(folder).replace_extension("png");
        if (fs::exists(picture) && fs::last_write_time(picture) > fs::last_write_time(drawing)) continue;
        generator.AddJob([=] { Rasterise(drawing, picture); });
    }
}

}  // namespace
}  // namespace assetgen

int main(int argc, char** argv) {
    return assetgen::Generator::Main(argc, argv, assetgen::PlanIcons);
}
