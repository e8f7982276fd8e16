/*
 * Runs the playtest program: it reads the command line, settles on a data folder, and then either
 * hands the game to the console or plays one named scenario. A scenario's outcome is printed as
 * JSON on standard output. The exit status is 0 for success, 1 for a scenario that failed or
 * errors that the host caught, and 2 for an exception that reached main.
 */
#include <cstdlib>
#include <cstring>

#include "app/Options.h"
#include "host/core/ScopeExit.h"
#include "host/storage/Json.h"
#include "playtest/Console.h"
#include "playtest/Scenario.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using host::Value;

constexpr std::string_view kConsoleName = "-";

fs::path MakeTemporaryFolder() {
    // mkdtemp writes the name that it chose over the X's, so the pattern has to be a string of its
    // own that can be changed, and is afterwards the path itself.
    std::string pattern = (fs::temp_directory_path() / "tideline-playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw host::Error("cannot make a temporary folder: {}", std::strerror(errno));
    return pattern;
}

// Over whatever the data folder holds.
void CopySavedGame(const fs::path& save, const fs::path& dataFolder) {
    if (save.empty()) return;
    if (!fs::is_directory(save)) throw host::Error("there is no saved game in {}", save.string());
    fs::create_directories(dataFolder);
    // Merges rather than replaces: files of the same name are overwritten, while those that only
    // the data folder has stay.
    fs::copy(save, dataFolder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

int PlayConsole(Playtest::Options options) {
    options.engine.display = host::Display::Offscreen;
    {
        // The block ends the game before the errors are counted, so that those raised while it
        // shuts down still make the status 1.
        Playtest game(options);
        RunConsole(game);
    }
    return host::CaughtErrorCount() == 0 ? 0 : 1;
}

int PlayScenario(const std::string& name, Playtest::Options options) {
    const auto found = Scenario::All().find(name);
    if (found == Scenario::All().end()) throw host::Error("there is no scenario '{}' (see --list)", name);
    const Scenario& scenario = *found->second;
    // The preparation is the scenario's own, but a scene given on the command line wins over the
    // scenario's.
    options.start.prepare = scenario.start.prepare;
    if (options.start.scene.empty()) options.start.scene = scenario.start.scene;
    if (!options.shotsFolder.empty() || scenario.isDrawn) options.engine.display = host::Display::Offscreen;
    // Must come before the game is made, so that it starts with the saved files in place. A
    // failure here is thrown on to main, and no JSON is printed.
    if (scenario.savedGame) CopySavedGame(scenario.savedGame(options.engine.seed), options.engine.dataFolder);

    Value result = Value::Map({{"scenario", name}, {"ok", false}});
    try {
        Playtest game(options);
        // The inner try keeps the game alive after a failed scenario, so that the failure can be
        // pictured and the figures reported so far still reach the result. The outer one is for a
        // game that could not start.
        try {
            scenario.play(game);
        } catch (const std::exception& error) {
            result.Set("error", error.what());
            game.Shot("failure");
        }
        for (const Value& entry : game.report.Entries()) result.Set(entry.Key(), entry);
    } catch (const std::exception& failedStart) {
        result.Set("error", failedStart.what());
    }
    // Only now, so that errors while the game quits count too.
    const bool succeeded = !result.Find("error") && host::CaughtErrorCount() == 0;
    result.Set("ok", succeeded);
    result.Set("caughtErrors", host::CaughtErrorCount());
    result.Set("gameSeconds", static_cast<float>(host::Time::Now()));
    fmt::print("{}\n", host::WriteJson(result));
    return succeeded ? 0 : 1;
}

int Run(int argc, char** argv) {
    Playtest::Options options{.engine = {.seed = 1}};
    std::string name;
    bool wantsList = false;

    host::CommandLine commandLine("Plays Tideline without a window.");
    commandLine.AddOption("scenario", "NAME", "A scenario, or - for commands on standard input", name);
    commandLine.AddFlag("--list", "Name the scenarios", wantsList);
    app::AddGameOptions(commandLine, options.engine);
    commandLine.AddOption("--shots", "DIR", "Write pictures of the key moments here",
                          [&](const std::string& text) { options.shotsFolder = text; });
    commandLine.AddFlag("--realtime", "Keep to the real clock", options.isRealTime);
    commandLine.AddOption("--scene", "PATH", "Start in this scene, such as scenes/sandbox.yaml", options.start.scene);
    if (!commandLine.Parse(argc, argv)) return 0;

    // Comes before the check for a name, so that --list works alone.
    if (wantsList) {
        for (const auto& [listed, scenario] : Scenario::All()) fmt::print("{}\n", listed);
        return 0;
    }
    if (name.empty()) throw host::Error("name a scenario, or - for commands on standard input (see --help)");

    // Stays empty when the user named a data folder, which marks that folder as not ours to
    // remove.
    const fs::path temporary = options.engine.dataFolder.empty() ? MakeTemporaryFolder() : fs::path();
    // Runs after the play function has returned and its game is gone. The error code keeps a
    // failed removal from throwing out of the guard.
    const host::ScopeExit removeTemporary([&] {
        std::error_code ignored;
        if (!temporary.empty()) fs::remove_all(temporary, ignored);
    });
    if (!temporary.empty()) options.engine.dataFolder = temporary;
    // The calendar keeps step with the simulated time, however fast that runs.
    host::Time::SimulateCalendar(host::Time::Calendar());

    return name == kConsoleName ? PlayConsole(options) : PlayScenario(name, options);
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) try { return playtest::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 2;
}
