#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "host/Engine.h"
#include "host/scene/Scene.h"

// A running host with the shipped content, an empty scene and a temporary data folder.
// The test fails if the host catches an error that the test does not claim with TakeCaughtErrors.
//
// The host lives in statics, so each test needs a process of its own: use ctest, or --gtest_filter for one.
class HostTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    void SetUp() override;
    void TearDown() override;
    // A fixture's chance to ask for a display, another size and so on.
    virtual void Configure(host::EngineOptions&) {}

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // Answers whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& condition, double mostSeconds = 10);
    // For what waits on the outside world, such as a server: frames run at about the pace of the real clock.
    bool RunInRealTimeUntil(const std::function<bool()>& condition, double mostSeconds = 30);
    // Ends the game as closing its window would.
    void Quit() { engine.reset(); }

    // Instances an object description. Like WriteContent, it takes the text with any common indentation.
    host::SceneObject& Spawn(const std::string& yaml, host::Ref<host::Transform> parent = {});
    // Adds a content file, or hides a shipped one.
    void WriteContent(const std::string& path, const std::string& text);

    // How many log lines of this level contain the text.
    int CountLogged(host::LogLevel level, std::string_view text) const;
    int TakeCaughtErrors();

    std::filesystem::path DataFolder() const { return _folder / "data"; }

    std::optional<host::Engine> engine;

private:
    std::filesystem::path _folder;
    std::vector<std::pair<host::LogLevel, std::string>> _log;
    int _claimedErrors = 0;
    int _spawnCount = 0;
};

// Matches a vector that lies within `tolerance` of the expected one.
MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

template <class Vector>
auto IsNear(Vector expected) {
    return IsNear(expected, 1e-3f);
}

namespace glm {

template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* stream) {
    for (length_t i = 0; i < N; ++i) *stream << (i == 0 ? "(" : ", ") << vector[i];
    *stream << ")";
}

}  // namespace glm
