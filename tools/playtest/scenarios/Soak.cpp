#include <fstream>

#include "game/data/DataFishing.h"
#include "game/player/CharacterCamera.h"
#include "host/core/Event.h"
#include "host/core/Time.h"
#include "host/scene/Scene.h"
#include "host/tween/Tween.h"
#include "playtest/Angler.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"
#include "playtest/Unblocker.h"

namespace playtest {
namespace {

using host::Key;
using host::Vec2;
using host::Vec3;

// How long it plays, how often it looks, and how much of the start it leaves out as the game settles.
struct Lengths {
    double playSeconds;
    double sampleSeconds;
    double warmUpSeconds;
};
constexpr Lengths kFull{.playSeconds = 4 * 3600, .sampleSeconds = 10 * 60, .warmUpSeconds = 30 * 60};
constexpr Lengths kShort{.playSeconds = 20 * 60, .sampleSeconds = 150, .warmUpSeconds = 5 * 60};

// A round's catch, sold before the bag gets heavy.
constexpr int kCatchesARound = 6;
// Past the warm-up, how much a measure may grow, in part and in whole units.
struct Allowance {
    std::string_view measure;
    double share;
    double units;
};
constexpr Allowance kAllowances[] = {
    {"objects", 0.03, 50}, {"tweens", 0.25, 10}, {"listeners", 0.03, 20}, {"residentMb", 0.05, 16}};

// Gull Harbour's ways, in the island's own coordinates, from its square.
constexpr Vec2 kSquare{13.5f, -25};
constexpr Vec2 kLane{14, -3};
constexpr Vec2 kPier{14, 20};

// The address sanitizer holds freed memory back for a while, so resident memory tells nothing of the game there; the
// sanitizer's own check for leaks at the exit stands in for it.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kIsMemoryTheGames = false;
#else
constexpr bool kIsMemoryTheGames = true;
#endif

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return static_cast<double>(std::stol(line.substr(line.find_first_of("0123456789")))) / 1024;
        }
    }
    throw host::Error("/proc/self/status tells no resident memory");
}

// A player who has finished the story keeps playing for hours: fishes at the pier's end, sells at the market, looks
// through the bag, the bestiary and the settings, and walks back. Every so often it counts the scene's objects, the
// live tweens, the events' listeners and the memory in use, and fails if any of them keeps growing.
class Soak {
public:
    Soak(Playtest& game, Lengths lengths)
        : _game(game), _lengths(lengths), _pilot(game), _angler(game), _unblocker(game, _angler) {}

    void Play() {
        const double start = host::Time::Now();
        _nextSample = start;
        WalkToThePierEnd();
        while (host::Time::Now() - start < _lengths.playSeconds) PlayARound();
        Sample();
        _game.Shot("last-round");
        _game.report.Set("rounds", _rounds);
        _game.report.Set("samples", _samples);
        Judge();
    }

private:
    void PlayARound() {
        Fish();
        WalkTo({kLane, kSquare});
        Sell();
        LookThroughMenus();
        WalkToThePierEnd();
        ++_rounds;
    }

    void Fish() {
        _pilot.Look(0, CameraPitch());
        for (int fish = 0; fish < kCatchesARound; ++fish) {
            SeeToInterruptions();
            _angler.CatchFish();
        }
        _game.Wait(1.5);  // The last catch is shown off.
    }

    void Sell() {
        SeeToInterruptions();
        _pilot.WalkUpToKeeper("FishMarket");
        _game.TapWhenReady("Talk");
        _game.Wait(1.5);
        _game.PressKey(Key::E);
        _game.Wait(1);
        if (!Game::DataFishing::fishCought().empty()) {
            _game.TapWhenReady("Select all");
            _game.Wait(0.5);
            _game.TapWhenReady("Offers/Sell");
            _game.Wait(2);
        }
        _unblocker.CloseScreens();
        _pilot.GoTo(OnIsland(kSquare), 1.5f);
    }

    // Each menu of the HUD, and the bag's tabs.
    void LookThroughMenus() {
        SeeToInterruptions();
        _game.TapWhenReady("Main/Bag");
        for (const std::string_view tab : {"Tabs/Fish", "Tabs/Bait", "Tabs/Boats", "Tabs/Rods"}) {
            _game.TapWhenReady(tab);
            _game.Wait(0.5);
        }
        _unblocker.CloseScreens();
        for (const std::string_view menu : {"Main/Bestiary", "Main/Settings"}) {
            _game.TapWhenReady(menu);
            _game.Wait(1);
            _unblocker.CloseScreens();
        }
    }

    void WalkToThePierEnd() {
        WalkTo({kLane, kPier});
        Playtest::Expect(_pilot.WalkRound(Pilot::PositionOf("/GullHarbour/Markers/PierEnd")), "the pier's end");
    }

    void WalkTo(std::initializer_list<Vec2> way) {
        for (const Vec2& point : way) {
            const auto seeToIt = [this] {
                const bool isHeldUp = Unblocker::IsInterrupted();
                SeeToInterruptions();
                return isHeldUp;
            };
            const bool isThere = _pilot.WalkRound(OnIsland(point), seeToIt);
            Playtest::Expect(!_pilot.IsSwimming(),
                             fmt::format("the player to keep out of the sea on the way to ({}, {})", point.x, point.y));
            Playtest::Expect(isThere, fmt::format("the player to walk to ({}, {})", point.x, point.y));
            TakeSampleIfDue();
        }
    }

    static Vec3 OnIsland(Vec2 point) {
        return Pilot::PositionOf("/GullHarbour") * Vec3(1, 0, 1) + Vec3(point.x, 0, point.y);
    }

    float CameraPitch() const {
        return host::DeltaAngle(0, _pilot.GetPlayer().characterCamera->GetTransform().EulerAngles().x);
    }

    void SeeToInterruptions() {
        _game.SitThroughAd();
        if (Unblocker::IsInterrupted()) _unblocker.Unblock();
        TakeSampleIfDue();
    }

    // Sampling ---------------------------------------------------------------------------------------------------

    void TakeSampleIfDue() {
        if (host::Time::Now() >= _nextSample) Sample();
    }

    void Sample() {
        _nextSample = host::Time::Now() + _lengths.sampleSeconds;
        _samples.Append(host::Value::Map({{"minute", static_cast<int>(host::Time::Now() / 60)},
                                          {"objects", static_cast<int>(host::Scene::ObjectCount())},
                                          {"tweens", static_cast<int>(host::Tweens::Count())},
                                          {"listeners", static_cast<int>(host::ListenerTally::Count())},
                                          {"residentMb", std::round(ResidentMegabytes())}}));
    }

    static double Measure(const host::Value& sample, std::string_view measure) {
        return sample.Find(measure)->AsReal();
    }

    // The samples after the warm-up fall in thirds. The last third's mean may not stand above the first's by more
    // than its allowance: the game's own ebb and flow evens out, and what leaks a little each round adds up.
    void Judge() const {
        std::vector<const host::Value*> settled;
        for (const host::Value& sample : _samples.Items()) {
            if (Measure(sample, "minute") * 60 >= _lengths.warmUpSeconds) settled.push_back(&sample);
        }
        Playtest::Expect(settled.size() >= 3, "three samples after the warm-up");
        const size_t third = settled.size() / 3;
        const auto mean = [&](std::string_view measure, size_t from) {
            double sum = 0;
            for (size_t sample = from; sample < from + third; ++sample) sum += Measure(*settled[sample], measure);
            return sum / static_cast<double>(third);
        };
        for (const Allowance& allowance : kAllowances) {
            if (allowance.measure == "residentMb" && !kIsMemoryTheGames) continue;
            const double early = mean(allowance.measure, 0);
            const double late = mean(allowance.measure, settled.size() - third);
            Playtest::Expect(late <= early * (1 + allowance.share) + allowance.units,
                             fmt::format("{} to stay flat, not to grow from {:.1f} to {:.1f} on average",
                                         allowance.measure, early, late));
        }
    }

    Playtest& _game;
    Lengths _lengths;
    Pilot _pilot;
    Angler _angler;
    Unblocker _unblocker;
    double _nextSample = 0;
    int _rounds = 0;
    host::Value _samples = host::Value::List();
};

std::filesystem::path StoryDone(uint64_t) {
    return std::filesystem::path(TIDELINE_PLAYTEST_SAVES) / "story-done";
}

// The full soak takes minutes; ctest plays the short one.
const Scenario kSoak(
    "soak", [](Playtest& game) { Soak(game, kFull).Play(); }, {}, false, StoryDone);
const Scenario kSoakShort(
    "soak-short", [](Playtest& game) { Soak(game, kShort).Play(); }, {}, false, StoryDone);

}  // namespace
}  // namespace playtest
