#include <chrono>
#include <cmath>
#include <fstream>

#include "game/ads/SplashScene.h"
#include "game/anglers/AIManager.h"
#include "game/anglers/AINavmesh.h"
#include "game/anglers/WaypointMap.h"
#include "game/player/Player.h"
#include "game/world/Island.h"
#include "host/core/ScopeExit.h"
#include "host/nav/Navigation.h"
#include "host/render/Graphics.h"
#include "host/scene/Scene.h"
#include "playtest/Angler.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"

namespace playtest {
namespace {

using Game::AIType;
using host::Vec3;

// How many frames each measure takes, in the full form and in the short one that only proves that it runs.
struct Lengths {
    int simFrames;
    int warmUpFrames;
    int drawnFrames;
    int crowdFrames;
    double settlingSeconds;
};

constexpr Lengths kFull{
    .simFrames = 3600, .warmUpFrames = 60, .drawnFrames = 600, .crowdFrames = 1800, .settlingSeconds = 10};
constexpr Lengths kShort{
    .simFrames = 60, .warmUpFrames = 5, .drawnFrames = 10, .crowdFrames = 30, .settlingSeconds = 1};

constexpr int kCrowd = 100;
// Of the crowd, boats take the share that they have of the harbour's own population.
constexpr double kBoatShare = 2.0 / 7;
// Extra walkers stand beside the harbour's fishing spots, a little apart, and boats lie in a ring around the player.
constexpr float kElbowRoom = 1.5f;
constexpr float kCrowdReach = 50;
constexpr float kNearestRing = 25;
constexpr float kBetweenRings = 8;
constexpr int kRings = 4;
constexpr float kGoldenAngle = 137.5f;

double ToMegabytes(long kilobytes) {
    return static_cast<double>(kilobytes) / 1024;
}

// The high-water mark of the process's resident memory, which Linux lets a process start again from now.
void ResetPeakMemory() {
    std::ofstream clearRefs("/proc/self/clear_refs");
    if (!(clearRefs << "5" << std::flush)) throw host::Error("cannot start the peak of memory again");
}

double PeakMemoryMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return ToMegabytes(std::stol(line.substr(line.find_first_of("0123456789"))));
    }
    throw host::Error("/proc/self/status tells no peak memory");
}

double Rounded(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    return std::round(value * scale) / scale;
}

// The busy harbour at 1280x720: the whole angler population around the player, the HUD, the sea, and the player
// fishing from the pier's end. It measures and reports; it holds the game to no speed.
class Bench {
public:
    Bench(Playtest& game, Lengths lengths) : _game(game), _lengths(lengths) {}

    void Play() {
        MeasureLoad();
        Pilot pilot(_game);
        Angler angler(_game);
        Game::AIManager& manager = *host::Scene::Find<Game::AIManager>();
        pilot.GoTo(Pilot::PositionOf("/GullHarbour/Markers/PierEnd"));
        pilot.Look(0);
        _game.Wait(_lengths.settlingSeconds);
        _game.report.Set("anglers", CountAnglers(manager));

        FrameMeter sim = Measure(angler, _lengths.simFrames, /*isDrawn=*/false);
        _game.report.Set("simMs", Rounded(sim.MeanMs(), 3));
        _game.report.Set("simMsP99", Rounded(sim.PercentileMs(0.99), 3));
        _game.report.Set("simMsMax", Rounded(sim.PercentileMs(1), 3));
        _game.report.Set("allocsPerFrame", Rounded(sim.AllocationsPerFrame(), 1));

        _game.report.Set("anglersDrawn", CountAnglers(manager));
        ResetPeakMemory();
        // The first drawn frames compile shaders and send textures, once; they are timed apart.
        FrameMeter firstDrawn = Measure(angler, _lengths.warmUpFrames, /*isDrawn=*/true);
        _game.report.Set("firstDrawnMs", Rounded(firstDrawn.MeanMs(), 1));
        FrameMeter drawn = Measure(angler, _lengths.drawnFrames, /*isDrawn=*/true);
        _game.report.Set("fps", Rounded(drawn.FramesPerSecond(), 1));
        _game.report.Set("drawCalls", std::lround(drawn.DrawCallsPerFrame()));
        _game.report.Set("triangles", std::lround(drawn.TrianglesPerFrame()));
        _game.report.Set("peakRssMb", std::lround(PeakMemoryMegabytes()));
        _game.Shot("busy-harbour");

        Crowd(manager, pilot.Position());
        _game.Wait(_lengths.settlingSeconds);
        _game.report.Set("anglers100", CountAnglers(manager));
        _game.Shot("hundred-anglers");
        FrameMeter crowded = Measure(angler, _lengths.crowdFrames, /*isDrawn=*/false);
        _game.report.Set("simMs100", Rounded(crowded.MeanMs(), 3));
    }

private:
    // From the moment the splash asks for the game scene to the end of the game scene's first frame.
    void MeasureLoad() {
        const host::Ref<Game::SplashScene> splash = host::Scene::Find<Game::SplashScene>();
        Playtest::Expect(bool(splash), "the splash first");
        while (host::Time::Now() < splash->timeLoading) _game.RunFrame();

        const auto start = std::chrono::steady_clock::now();
        _game.WaitUntil(
            "the game scene", [] { return bool(host::Scene::Find<Game::Player>()); }, 20);
        _game.RunFrame();
        const std::chrono::duration<double, std::milli> loading = std::chrono::steady_clock::now() - start;
        _game.report.Set("loadMs", std::lround(loading.count()));
    }

    // Fishes from where the player stands until the meter is full: casting, waiting, fighting, holding the catch.
    FrameMeter Measure(Angler& angler, int frames, bool isDrawn) {
        host::Graphics& graphics = *host::Graphics::Current();
        FrameMeter meter(frames);
        meter.whenFull = [&graphics] { graphics.SetDrawsEveryFrame(false); };
        graphics.SetDrawsEveryFrame(isDrawn);
        _game.meter = &meter;
        const host::ScopeExit stopMeasuring([this] { _game.meter = nullptr; });
        while (!meter.IsFull()) angler.CatchFish();
        return meter;
    }

    // Brings the anglers up to a hundred: walkers at the fishing spots near the player, facing the water as the
    // harbour's own do, and boats on the water around.
    static void Crowd(Game::AIManager& manager, Vec3 player) {
        const Game::WaypointMap& map = *host::Scene::Find<Game::Player>()->currentIsland->waypointMap;
        std::vector<host::Ref<host::Transform>> spots = map.fishingPos;
        std::erase_if(spots,
                      [player](const auto& spot) { return glm::distance(spot->Position(), player) > kCrowdReach; });
        Playtest::Expect(!spots.empty(), "fishing spots near the pier");

        const int boats = static_cast<int>(std::lround(kCrowd * kBoatShare)) - manager.Count(AIType::Boat);
        for (int boat = 0; boat < boats; ++boat) {
            const float ring = kNearestRing + kBetweenRings * static_cast<float>(boat % kRings);
            const Vec3 guess =
                player + host::Euler(0, kGoldenAngle * static_cast<float>(boat), 0) * host::kForward * ring;
            const auto water = host::Navigation::SamplePosition(guess, ring / 2, host::Navigation::Area("Water"));
            if (water) manager.SpawnBoatAI(*water, AIType::Boat);
        }
        for (int walker = 0; CountAnglers(manager) < kCrowd; ++walker) {
            // The first round stands to the right of each spot, the second to the left, and so on outwards.
            const host::Transform& spot = *spots[walker % spots.size()];
            const auto round = walker / std::ssize(spots);
            const auto roomsOut = round / 2 + 1;
            const float side = round % 2 == 0 ? 1.0f : -1.0f;
            const Vec3 place = spot.Position() + spot.Right() * kElbowRoom * static_cast<float>(roomsOut) * side;
            const auto before = manager.Anglers().size();
            manager.SpawnBoatAI(place, AIType::Normal);
            Playtest::Expect(manager.Anglers().size() > before, "the harbour to take more anglers");
            manager.Anglers().back()->GetTransform().SetRotation(spot.Rotation());
        }
    }

    static int CountAnglers(const Game::AIManager& manager) {
        return static_cast<int>(
            std::ranges::count_if(manager.Anglers(), [](const auto& angler) { return bool(angler); }));
    }

    Playtest& _game;
    Lengths _lengths;
};

// The full bench takes minutes; ctest plays the short one, which only shows that every figure comes out.
const Scenario kBench(
    "bench", [](Playtest& game) { Bench(game, kFull).Play(); }, {.prepare = SetTheStoryAside}, true);
const Scenario kBenchShort(
    "bench-short", [](Playtest& game) { Bench(game, kShort).Play(); }, {.prepare = SetTheStoryAside}, true);

}  // namespace
}  // namespace playtest
