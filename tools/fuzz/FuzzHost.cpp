/*
 * Gives a fuzz target a running engine and a temporary data folder that lasts as long as the
 * process. Start must come before the other calls, as it makes the folder that Put writes into.
 */
#include "FuzzHost.h"

#include <cstdlib>
#include <fstream>
#include <optional>

#include "app/RegisteredTypes.h"
#include "host/Engine.h"
#include "host/core/Immortal.h"
#include "host/core/Log.h"

namespace fs = std::filesystem;

namespace {

fs::path& TheDataFolder() {
    static host::Immortal<fs::path> folder;
    return *folder;
}

}  // namespace

void FuzzHost::Start() {
    static host::Immortal<std::optional<host::Engine>> engine;
    if (*engine) return;
    std::string pattern = (fs::temp_directory_path() / "tideline-fuzz-XXXXXX").string();
    // Fills in the six X's in place, so the pattern then holds the real path.
    if (!mkdtemp(pattern.data())) std::abort();
    TheDataFolder() = pattern;
    std::atexit([] {
        // With an error code, a failed removal does not throw during exit.
        std::error_code ignored;
        fs::remove_all(TheDataFolder(), ignored);
    });
    // Thousands of inputs a second each warn of what is wrong with them.
    host::Log::SetSink([](host::LogLevel, std::string_view) {});
    engine->emplace(host::EngineOptions{
        .contentFolders = {TIDELINE_ASSET_DIR, TIDELINE_CONTENT_DIR}, .dataFolder = TheDataFolder(), .seed = 1});
    app::RegisterTypes();
}

const fs::path& FuzzHost::DataFolder() {
    return TheDataFolder();
}

void FuzzHost::Put(const fs::path& relative, std::string_view bytes) {
    const fs::path file = TheDataFolder() / relative;
    fs::create_directories(file.parent_path());
    // Truncating leaves no tail of a longer input written before under the same name.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
