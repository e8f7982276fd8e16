/*
 * Turns the command line into host::EngineOptions. AddGameOptions registers one handler per
 * option, and nothing is written until the command line is parsed. The handlers hold `options` by
 * reference, so it has to outlive the parsing. Text that cannot be used raises host::Error from
 * inside the handler.
 */
#include "app/Options.h"

#include "host/core/Error.h"
#include "host/core/ParseNumber.h"

namespace app {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

host::Vec2i ParseSize(std::string_view text) {
    const size_t cross = text.find('x');
    host::Vec2i size;
    // Both sides must parse, and clamping must leave them unchanged: "1280x720" splits at index 4
    // and passes, while "32x720" clamps to 64x720, differs and is refused. Without an 'x', the &&
    // stops before substr uses the position.
    const bool isValid = cross != std::string_view::npos && host::ParseNumber(text.substr(0, cross), size.x) &&
                         host::ParseNumber(text.substr(cross + 1), size.y) &&
                         glm::clamp(size, kSmallestSide, kLargestSide) == size;
    if (!isValid) {
        throw host::Error("--size takes WxH, each from {} to {}, not '{}'", kSmallestSide, kLargestSide, text);
    }
    return size;
}

}  // namespace

void AddGameOptions(host::CommandLine& commandLine, host::EngineOptions& options) {
    commandLine.AddOption("--data-dir", "DIR", "Where saves and preferences are kept",
                          [&](const std::string& text) { options.dataFolder = text; });
    commandLine.AddOption("--config", "FILE", "YAML settings to lay over the shipped ones",
                          [&](const std::string& text) { options.configFile = text; });
    commandLine.AddOption("--seed", "N", "The seed of the game's chance", [&](const std::string& text) {
        if (!host::ParseNumber(text, options.seed))
            throw host::Error("--seed takes a whole number from 0 up, not '{}'", text);
    });
    commandLine.AddOption("--size", "WxH", "The size of the window in pixels",
                          [&](const std::string& text) { options.size = ParseSize(text); });
    commandLine.AddFlag("--fullscreen", "Fill the screen", options.fullscreen);
}

}  // namespace app
