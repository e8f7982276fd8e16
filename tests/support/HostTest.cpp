/*
 * Gives each test its own engine, temporary folder and log, and moves time on in fixed frames of
 * 1/60 second. SetUp must have run before the other helpers, which need the engine or the folder
 * it makes. The waiting helpers all come down to RunFrames, so game time does not depend on the
 * speed of the machine. TearDown ends the engine before it checks for errors and deletes the
 * files.
 */
#include "support/HostTest.h"

#include <cstdlib>
#include <fstream>
#include <thread>

#include "app/RegisteredTypes.h"

namespace fs = std::filesystem;

void HostTest::SetUp() {
    std::string pattern = (fs::temp_directory_path() / "tideline-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    _folder = pattern;

    // Set before the engine is made, so that messages from its start are kept too.
    host::Log::SetSink([this](host::LogLevel level, std::string_view message) {
        _log.emplace_back(level, message);
        fmt::print(stderr, "[{}] {}\n", host::EnumName(level), message);
    });

    host::EngineOptions options{.contentFolders = {TIDELINE_ASSET_DIR, TIDELINE_CONTENT_DIR, _folder / "content"},
                                .dataFolder = DataFolder(),
                                .seed = 1};
    // Comes after the defaults, so that a fixture can change them, and before the engine is made
    // from them.
    Configure(options);
    engine.emplace(options);
    app::RegisterTypes();
}

void HostTest::TearDown() {
    Quit();
    // The sink holds `this`, so it must go before the fixture does, but after Quit, whose messages
    // it still takes.
    host::Log::SetSink(nullptr);
    EXPECT_EQ(TakeCaughtErrors(), 0) << "The host caught errors; see the log above.";
    fs::remove_all(_folder);
}

void HostTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->RunFrame(kFrameSeconds);
}

void HostTest::RunSeconds(double seconds) {
    // Rounding absorbs the error of the division: 3 seconds give 180 frames.
    RunFrames(host::RoundToInt(seconds / kFrameSeconds));
}

bool HostTest::RunUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is tested before the first frame and once more after the last: 10 seconds
    // allow 600 frames and 601 tests.
    for (int frames = host::RoundToInt(mostSeconds / kFrameSeconds); !condition(); --frames) {
        if (frames == 0) return false;
        RunFrames();
    }
    return true;
}

bool HostTest::RunInRealTimeUntil(const std::function<bool()>& condition, double mostSeconds) {
    const auto paced = [&] {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
        return false;
    };
    return RunUntil(paced, mostSeconds);
}

host::SceneObject& HostTest::Spawn(const std::string& yaml, host::Ref<host::Transform> parent) {
    // A new name for each call, from Spawned1.yaml on, keeps one description from overwriting
    // another.
    const std::string path = fmt::format("Spawned{}.yaml", ++_spawnCount);
    WriteContent(path, yaml);
    return host::Assets::Load<host::Template>(path)->Instantiate(parent);
}

void HostTest::WriteContent(const std::string& path, const std::string& text) {
    const fs::path file = _folder / "content" / path;
    fs::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // method returns.
    std::ofstream(file, std::ios::binary) << text;
}

int HostTest::CountLogged(host::LogLevel level, std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        _log, [&](const auto& line) { return line.first == level && line.second.find(text) != std::string::npos; }));
}

int HostTest::TakeCaughtErrors() {
    // The host keeps a running total, of which this returns what is new since the last call. With
    // 2 errors the first call gives 2; after a third the next gives 1.
    return host::CaughtErrorCount() - std::exchange(_claimedErrors, host::CaughtErrorCount());
}
