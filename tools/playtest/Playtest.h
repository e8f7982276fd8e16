#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "app/App.h"
#include "host/FramePacer.h"
#include "host/content/Value.h"
#include "host/input/Key.h"
#include "host/ui/Inspection.h"
#include "playtest/FrameMeter.h"

namespace playtest {

// Plays the real game at 60 fixed steps a second. It may read any state, but acts only through fingers and keys.
// Whatever does not go as a scenario expects raises an Error.
class Playtest {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    struct Options {
        host::EngineOptions engine;
        app::App::Start start;
        // Without one, Shot does nothing.
        std::filesystem::path shotsFolder;
        bool isRealTime = false;
    };

    using Condition = std::function<bool()>;

    explicit Playtest(const Options& options);

    void RunFrame();
    void Wait(double seconds);
    // `goal` completes "waited in vain for ...".
    void WaitUntil(std::string_view goal, const Condition& condition, double mostSeconds = 10);
    static void Expect(bool holds, std::string_view expectation);

    // By a label's text or the end of an object's path. Of several, the frontmost that a finger can operate, if any.
    static std::optional<host::VisibleElement> Find(std::string_view name);
    static host::Vec2 CenterOf(std::string_view name);
    static bool CanTap(std::string_view name);
    // A real touch at the element's centre, whatever lies there.
    void Tap(std::string_view name);
    // Waits until a finger can operate the element first.
    void TapWhenReady(std::string_view name, double mostSeconds = 10);
    // Lets an ad card, if one is up, run its course. Fingers that were down when it came must be put down again.
    void SitThroughAd();
    void PressKey(host::Key key, double seconds = kFrameSeconds);

    // Pictures a key moment as "<number>-<name>.png".
    void Shot(std::string_view name);
    host::Engine& GetEngine() { return _app.GetEngine(); }
    // Of the game's chance, as the command line gave it.
    uint64_t Seed() const { return _seed; }

    // What a scenario has to add to the last line of output.
    host::Value report = host::Value::Map();
    // While set, it measures every frame.
    FrameMeter* meter = nullptr;

private:
    app::App _app;
    uint64_t _seed;
    std::filesystem::path _shotsFolder;
    int _shotCount = 0;
    std::optional<host::FramePacer> _pacer;
};

}  // namespace playtest
