#include "game/data/DataPlayer.h"
#include "game/world/GameMaster.h"
#include "game/world/TimeManager.h"
#include "game/world/UnderWaterEffects.h"
#include "game/world/WeatherManager.h"
#include "host/ui/WorldText.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"

namespace playtest {
namespace {

using Game::Weather;
using host::Vec3;

// A picture to take: in which weather and between which hours, from where, and looking which way.
struct View {
    std::string_view name;
    Weather weather;
    float fromHour;
    float untilHour;
    Vec3 place;
    float yaw;
    float pitch;
};

// All on the long pier, so the way from one to the next is straight.
constexpr View kHarbourViews[] = {
    {"dawn", Weather::Clear, 5.9f, 6.7f, {14, 0, 4}, 32, 2},     {"noon", Weather::Clear, 11.5f, 13, {14, 0, 2}, -8, 1},
    {"sunset", Weather::Clear, 17.4f, 18.3f, {13, 0, 4}, -2, 2}, {"night", Weather::Clear, 21, 24, {14, 0, 2}, 196, 4},
    {"rain", Weather::Rain, 8, 16, {14, 0, 2}, -20, 4},          {"wind", Weather::Windy, 8, 16, {14, 0, -6}, 170, 4},
    {"fog", Weather::Foggy, 8, 16, {14, 0, 4}, -20, 4},
};

// The other two islands are seen from outside their barriers.
constexpr View kSeaViews[] = {
    {"gull-harbour", Weather::Clear, 8, 16, {52, 0, 50}, 250, 2},
    {"ember-isle", Weather::Clear, 8, 16, {126, 0, 176}, 21, -2},
    {"coral-key", Weather::Clear, 8, 16, {214, 0, 14}, 96, 2},
};

// Waits on the harbour's pier for every hour and weather, dives, and then swims to within sight of each island.
class Skies {
public:
    explicit Skies(Playtest& game) : _game(game), _pilot(game), _master(*host::Scene::Find<Game::GameMaster>()) {}

    void Play() {
        WatchFromThePier();
        Dive();
        for (const View& view : kSeaViews) Picture(view);
    }

    // For a player who starts on another island's pier.
    void Visit(const View& fromThePier, Vec3 offThePier, const View& fromTheSea) {
        Picture(fromThePier);
        _pilot.LookAt(offThePier);
        _pilot.SwimTo(offThePier);
        _pilot.Surface();
        Picture(fromTheSea);
    }

private:
    // The weather's slowest blend takes 4.5 seconds.
    static constexpr double kSettlingSeconds = 4.6;
    // Twenty of the game's days.
    static constexpr int kPatienceInDays = 20;

    // Takes the pictures in whichever order their moments come.
    void WatchFromThePier() {
        std::vector<View> wanted(std::begin(kHarbourViews), std::end(kHarbourViews));
        while (!wanted.empty()) {
            auto due = wanted.end();
            const auto isAnyDue = [&] {
                due = std::ranges::find_if(wanted, [&](const View& view) { return IsDue(view); });
                return due != wanted.end();
            };
            _game.WaitUntil(fmt::format("the moment for {}", wanted.front().name), isAnyDue, Patience());
            TakeUp(*due);
            if (!IsDue(*due)) continue;
            Shoot(due->name);
            wanted.erase(due);
        }
    }

    void Dive() {
        const View kelp{"under-water", Weather::Clear, 9, 15, {14, 0, 27}, 110, 0};
        Await(kelp);
        _pilot.SwimTo({22, 0, 27});
        _pilot.Look(kelp.yaw, 45);
        _pilot.Steer(host::Euler(0, kelp.yaw, 0) * host::kForward);
        _game.WaitUntil(
            "the player to dive", [&] { return _pilot.Position().y < -4.5f; }, 5);
        _pilot.ReleaseStick();
        _pilot.Look(200, 0);
        _game.Wait(0.5);
        Playtest::Expect(Game::UnderWaterEffects::IsUnderwater(), "the camera to be under water");
        Shoot(kelp.name);
        _pilot.Surface();
    }

    void Picture(const View& view) {
        Await(view);
        Shoot(view.name);
    }

    void Await(const View& view) {
        TakeUp(view);
        _game.WaitUntil(
            fmt::format("the moment for {}", view.name), [&] { return IsDue(view); }, Patience());
    }

    double Patience() const { return kPatienceInDays * _master.timeManager()->dayDuration; }

    void TakeUp(const View& view) {
        // A swimmer goes where the camera looks, so looking up a little keeps the head out of the water.
        _pilot.LookAt(view.place, -6);
        _pilot.SwimTo(view.place, 0.5f, 60);
        // A last step that way, to face what the camera sees.
        _pilot.Steer(host::Euler(0, view.yaw, 0) * host::kForward * 0.2f);
        _game.Wait(0.3);
        _pilot.ReleaseStick();
        _pilot.Look(view.yaw, view.pitch);
    }

    bool IsDue(const View& view) {
        const Weather weather = _master.weatherManager()->CurrentWeather();
        if (weather != std::exchange(_weather, weather)) _weatherSince = host::Time::Now();
        const float hour = _master.timeManager()->timeOfDay;
        return weather == view.weather && host::Time::Now() - _weatherSince >= kSettlingSeconds &&
               hour >= view.fromHour && hour < view.untilHour && !IsZoneNameShown();
    }

    // The name of a fishing zone that the player has just come into would hide the view.
    static bool IsZoneNameShown() {
        return host::Scene::FindByPath("/Player/Body/ZoneName")->GetComponent<host::WorldText>()->GetColor().a > 0;
    }

    // With pictures, also reports what each of them cost to draw.
    void Shoot(std::string_view name) {
        _game.Shot(name);
        const host::DrawStats drawn = _game.GetEngine().LastDrawStats();
        if (drawn.drawCalls == 0) return;
        _game.report.Set(name, host::Value::Map({{"drawCalls", drawn.drawCalls}, {"triangles", drawn.triangles}}));
    }

    Playtest& _game;
    Pilot _pilot;
    const Game::GameMaster& _master;

    Weather _weather = Weather::All;
    double _weatherSince = 0;
};

void VisitCoralKey(Playtest& game) {
    Skies(game).Visit({"pier", Weather::Clear, 8, 16, {280, 0, 0}, 90, 3}, {277, 0, -7},
                      {"from-the-sea", Weather::Clear, 8, 16, {270, 0, -20}, 70, 2});
}

void VisitEmberIsle(Playtest& game) {
    Skies(game).Visit({"pier", Weather::Clear, 17.4f, 18.6f, {148, 0, 214}, 12, -8}, {156, 0, 212},
                      {"from-the-sea", Weather::Clear, 8, 16, {166, 0, 196}, 0, -4});
}

const Scenario kSkies("skies", [](Playtest& game) { Skies(game).Play(); });

// From saves that begin inside the barriers.
const Scenario kCoralKey("skies-coral-key", VisitCoralKey,
                         {.prepare = [] { Game::DataPlayer::SetCurrentIsland("Coral Key"); }});
const Scenario kEmberIsle("skies-ember-isle", VisitEmberIsle,
                          {.prepare = [] { Game::DataPlayer::SetCurrentIsland("Ember Isle"); }});

}  // namespace
}  // namespace playtest
