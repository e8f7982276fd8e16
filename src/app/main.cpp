/*
 * Runs the game from the command line: defaults first, then the player's options over them, then
 * one frame after another until the application asks to quit. An exception from any of these steps
 * ends in the one handler, which prints it and returns 1.
 */
#include <fmt/core.h>

#include <random>

#include "app/App.h"
#include "app/Options.h"
#include "host/FramePacer.h"
#include "host/scene/Application.h"
#include "host/storage/Files.h"

int main(int argc, char** argv) try {
    host::EngineOptions options;
    // Set before parsing, so that --seed can replace it.
    options.seed = std::random_device()();
    options.sound = host::SoundOutput::Speakers;
    options.display = host::Display::Window;

    host::CommandLine commandLine("Tideline: an island fishing game.");
    app::AddGameOptions(commandLine, options);
    if (!commandLine.Parse(argc, argv)) return 0;
    if (options.dataFolder.empty()) options.dataFolder = host::Files::DefaultDataFolder("tideline");

    app::App game(options);
    host::FramePacer pacer;
    while (!host::Application::IsQuitRequested()) game.GetEngine().RunFrame(pacer.WaitForNextFrame());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tideline: {}\n", error.what());
    return 1;
}
