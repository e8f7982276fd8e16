#include <numeric>
#include <span>

#include "game/ads/SuicaseSpawn.h"
#include "game/anglers/WaypointMap.h"
#include "game/boats/BoatManager.h"
#include "game/data/DataFishing.h"
#include "game/fishing/FishingController.h"
#include "game/player/CharacterCamera.h"
#include "game/screens/ProgressionManager.h"
#include "game/world/Island.h"
#include "host/core/Error.h"
#include "host/core/Random.h"
#include "host/core/ScopeExit.h"
#include "host/core/Screen.h"
#include "host/core/Time.h"
#include "host/input/Input.h"
#include "host/physics/Physics.h"
#include "host/scene/Application.h"
#include "host/scene/Scene.h"
#include "host/services/AdCard.h"
#include "host/ui/Inspection.h"
#include "playtest/Angler.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"
#include "playtest/Story.h"
#include "playtest/Talker.h"
#include "playtest/Unblocker.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using host::Input;
using host::Key;
using host::Vec2;
using host::Vec3;
using State = Game::Player::PlayerState;

constexpr double kRompSeconds = 10 * 60;
constexpr int kMostCasts = 10;
constexpr float kTurnAfterLand = 45;
constexpr double kTakeInTheOutcome = 0.5;
// Where the beach meets the sea at Gull Harbour, beside its marker and out on the water, in the island's coordinates.
constexpr Vec3 kBesideTheBeachgoer{2, 0, 2};
constexpr Vec3 kOffTheBeach{-2, 0, 32};
// A swimmer who cannot see that water from where they are goes round the island this far out, beyond its farthest
// shore, and comes into the bay from the north, past the long pier's end: all in the island's coordinates.
constexpr float kWellOffShore = 95;
constexpr float kLegDegrees = 20;
constexpr Vec3 kIntoTheBay{10, 0, 48};
// From the beach up the path through the village to the square, in Gull Harbour's own coordinates.
constexpr Vec2 kFromTheBeach[] = {{-15.5f, 14}, {-14, -2}, {-6, -14}, {6, -22}};
// Should the game's clock stand still, the romp still ends.
constexpr int kMostRompFrames = static_cast<int>(3 * kRompSeconds / Playtest::kFrameSeconds);
// Clear of the fingers of the playtest's own players, so that none is left down by accident.
constexpr int kFirstFinger = 100;
constexpr int kMostFingers = 5;
// The smallest that the window lets itself be made, and a large desktop.
constexpr host::Vec2i kSmallestWindow{480, 270};
constexpr host::Vec2i kLargestWindow{2560, 1440};

// Where a story stands in the saves that the monkey starts from: see tools/playtest/saves.
constexpr std::string_view kSaves[] = {"", "first-chain", "mid-story", "story-done"};

// What the monkey does next, by how often it does it.
enum class Prank { TapControl, TapAnywhere, Drag, Fingers, Keys, KeysAndDrag, Idle, Pause, Focus, Resize, Wheel };
struct Weighted {
    Prank prank;
    int weight;
};
constexpr Weighted kPranks[] = {
    {Prank::TapControl, 26}, {Prank::TapAnywhere, 10}, {Prank::Drag, 12}, {Prank::Fingers, 8},
    {Prank::Keys, 20},       {Prank::KeysAndDrag, 5},  {Prank::Idle, 10}, {Prank::Pause, 3},
    {Prank::Focus, 2},       {Prank::Resize, 3},       {Prank::Wheel, 2},
};

// The game's own keys come up more often than the rest.
constexpr Key kGameKeys[] = {Key::W,      Key::A,     Key::S,      Key::D,      Key::Up,     Key::Down,
                             Key::Left,   Key::Right, Key::Space,  Key::F,      Key::E,      Key::B,
                             Key::Escape, Key::Enter, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};

std::string_view SaveOf(uint64_t seed) {
    return kSaves[seed % std::size(kSaves)];
}

fs::path SavedGame(uint64_t seed) {
    return SaveOf(seed).empty() ? fs::path() : fs::path(TIDELINE_PLAYTEST_SAVES) / SaveOf(seed);
}

// The monkey's own, so that the game's chance goes as it would without it.
constexpr uint64_t kMonkeyStream = 0x6d6f6e6b6579;

// A child let loose on the game for ten game minutes: random taps on controls and anywhere, drags, several fingers at
// once, keys, pauses, lost focus and a window that changes size, all from the seed. Then a player takes over and
// shows that nothing was left locked: they can still move, open the bag and land a fish.
class Monkey {
public:
    explicit Monkey(Playtest& game)
        : _game(game),
          _random(game.Seed() ^ kMonkeyStream),
          _size(host::Screen::Size()),
          _pilot(game),
          _angler(game),
          _talker(game, _pilot),
          _unblocker(game, _angler) {}

    ~Monkey() { LetGo(); }

    void Play() {
        _game.report.Set("save", std::string(SaveOf(_game.Seed())));
        Romp();
        LetGo();
        _game.report.Set("pranks", _pranks);
        _game.report.Set("errorsInRomp", host::CaughtErrorCount());
        Playtest::Expect(host::CaughtErrorCount() == 0, "no error while the monkey played");
        // Whatever the outcome, where the player was left and in what state.
        const host::ScopeExit tellTheEnd([this] {
            _game.report.Set("endedAt", fmt::format("{:.1f} {:.1f} {:.1f}", _pilot.Position().x, _pilot.Position().y,
                                                    _pilot.Position().z));
            _game.report.Set("endedAs", static_cast<int>(Player().state));
        });
        SeeToWhatIsOpen();
        _game.Shot("after-the-romp");
        ProveThePlayerMoves();
        ProveTheBagOpens();
        ProveAFishCanBeLanded();
    }

private:
    // The romp ---------------------------------------------------------------------------------------------------

    void Romp() {
        const double end = host::Time::Now() + kRompSeconds;
        const int64_t lastFrame = host::Time::FrameCount() + kMostRompFrames;
        while (host::Time::Now() < end && host::Time::FrameCount() < lastFrame) {
            Do(Choose());
            ++_pranks;
        }
    }

    Prank Choose() {
        int total = 0;
        for (const Weighted& each : kPranks) total += each.weight;
        int pick = _random.Integer(0, total);
        for (const Weighted& each : kPranks) {
            if ((pick -= each.weight) < 0) return each.prank;
        }
        return Prank::Idle;
    }

    void Do(Prank prank) {
        switch (prank) {
            case Prank::TapControl: return TapControl();
            case Prank::TapAnywhere: return Press(AnyPoint(), Seconds(0.02, 0.6));
            case Prank::Drag: return Drag();
            case Prank::Fingers: return Fingers(_random.Integer(2, kMostFingers + 1));
            case Prank::Keys: return Keys(false);
            case Prank::KeysAndDrag: return Keys(true);
            case Prank::Idle: return _game.Wait(Seconds(0.2, 4));
            case Prank::Pause: return Pause();
            case Prank::Focus: return LoseFocus();
            case Prank::Resize: return Resize();
            case Prank::Wheel: return TurnWheel();
        }
    }

    double Seconds(double least, double most) {
        return _random.Real(static_cast<float>(least), static_cast<float>(most));
    }

    Vec2 AnyPoint() {
        const Vec2 size = host::Screen::Size();
        return {_random.Real(0, size.x - 1), _random.Real(0, size.y - 1)};
    }

    // Somewhere on a control that a finger can operate, or anywhere if there is none.
    Vec2 PointOnControl() {
        std::vector<host::VisibleElement> controls = host::InspectCanvas();
        std::erase_if(controls, [](const host::VisibleElement& element) { return !element.isClickable; });
        if (controls.empty()) return AnyPoint();
        const host::Rect& rect = controls[_random.Integer(0, static_cast<int>(controls.size()))].rect;
        return rect.min + rect.size * Vec2(_random.Real(0.1f, 0.9f), _random.Real(0.1f, 0.9f));
    }

    // The mouse is one more finger.
    int AnyFinger() { return _random.Integer(0, 4) == 0 ? Input::kMouseFinger : kFirstFinger; }

    void TapControl() {
        const bool isLong = _random.Integer(0, 5) == 0;
        Press(PointOnControl(), isLong ? Seconds(0.5, 3) : Seconds(0.02, 0.25));
    }

    void Press(Vec2 point, double seconds) {
        const int finger = AnyFinger();
        Input::FingerDown(finger, point);
        _game.Wait(seconds);
        Input::FingerUp(finger);
        _game.RunFrame();
    }

    // From one place to another, in a straight line or wandering, and sometimes off the screen.
    void Drag() {
        const int finger = AnyFinger();
        Vec2 at = _random.Integer(0, 2) == 0 ? PointOnControl() : AnyPoint();
        const int frames = _random.Integer(3, 180);
        const Vec2 step = (AnyPoint() - at) / static_cast<float>(frames);
        const float wobble = _random.Real(0, 30);
        Input::FingerDown(finger, at);
        for (int frame = 0; frame < frames; ++frame) {
            at += step + _random.InsideCircle() * wobble;
            Input::FingerMove(finger, at);
            _game.RunFrame();
        }
        Input::FingerUp(finger);
        _game.RunFrame();
    }

    // Fingers come down one after another, wander, and leave in another order.
    void Fingers(int count) {
        std::vector<Vec2> at;
        for (int finger = 0; finger < count; ++finger) {
            at.push_back(_random.Integer(0, 2) == 0 ? PointOnControl() : AnyPoint());
            Input::FingerDown(kFirstFinger + finger, at.back());
            if (_random.Integer(0, 2) == 0) _game.RunFrame();
        }
        const int frames = _random.Integer(5, 240);
        std::vector<int> down(count);
        std::iota(down.begin(), down.end(), kFirstFinger);
        for (int frame = 0; frame < frames && !down.empty(); ++frame) {
            for (int& finger : down) {
                Vec2& point = at[finger - kFirstFinger];
                point += _random.InsideCircle() * 12.0f;
                Input::FingerMove(finger, point);
            }
            if (_random.Integer(0, 40) == 0) {
                const auto leaving = down.begin() + _random.Integer(0, static_cast<int>(down.size()));
                Input::FingerUp(*leaving);
                down.erase(leaving);
            }
            _game.RunFrame();
        }
        for (int finger : down) Input::FingerUp(finger);
        _game.RunFrame();
    }

    Key AnyKey() {
        if (_random.Integer(0, 5) > 0) return kGameKeys[_random.Integer(0, std::size(kGameKeys))];
        return static_cast<Key>(_random.Integer(0, host::kKeyCount));
    }

    // One to three keys together, each let go at its own moment, with a finger dragging the while, perhaps.
    void Keys(bool withDrag) {
        std::vector<std::pair<Key, int>> held;
        for (int key = _random.Integer(1, 4); key > 0; --key) {
            held.emplace_back(AnyKey(), _random.Integer(1, 150));
            Input::KeyDown(held.back().first);
        }
        if (withDrag) return Drag(), ReleaseKeys(held);
        for (int frame = 0; !held.empty(); ++frame) {
            _game.RunFrame();
            std::erase_if(held, [frame](const auto& key) {
                if (key.second > frame) return false;
                Input::KeyUp(key.first);
                return true;
            });
        }
        _game.RunFrame();
    }

    void ReleaseKeys(const std::vector<std::pair<Key, int>>& held) {
        for (const auto& [key, frames] : held) Input::KeyUp(key);
        _game.RunFrame();
    }

    // As the host does when the window is minimised and restored. Fingers and keys still arrive meanwhile.
    void Pause() {
        host::Application::SetPaused(true);
        const int frames = _random.Integer(1, 120);
        const int finger = kFirstFinger;
        bool isDown = false;
        for (int frame = 0; frame < frames; ++frame) {
            if (_random.Integer(0, 20) == 0) {
                isDown = !isDown;
                isDown ? Input::FingerDown(finger, AnyPoint()) : Input::FingerUp(finger);
            }
            if (_random.Integer(0, 30) == 0) Input::KeyDown(AnyKey());
            _game.RunFrame();
        }
        if (isDown) Input::FingerUp(finger);
        for (int key = 0; key < host::kKeyCount; ++key) Input::KeyUp(static_cast<Key>(key));
        host::Application::SetPaused(false);
        _game.RunFrame();
    }

    // Another window takes the keys for a while, perhaps while a key and a finger are down.
    void LoseFocus() {
        const int finger = AnyFinger();
        const Key key = AnyKey();
        Input::FingerDown(finger, PointOnControl());
        Input::KeyDown(key);
        _game.Wait(Seconds(0, 0.5));
        host::Application::SetFocus(false);
        _game.Wait(Seconds(0.1, 3));
        Input::FingerUp(finger);
        Input::KeyUp(key);
        host::Application::SetFocus(true);
        _game.RunFrame();
    }

    // Any size that the window allows, wide or tall, sometimes with a notch's safe area, or back to where it began.
    void Resize() {
        if (_random.Integer(0, 4) == 0) return host::Screen::Resize(_size), _game.RunFrame();
        const host::Vec2i size{_random.Integer(kSmallestWindow.x, kLargestWindow.x + 1),
                               _random.Integer(kSmallestWindow.y, kLargestWindow.y + 1)};
        std::optional<host::Rect> safeArea;
        if (_random.Integer(0, 3) == 0) {
            const Vec2 inset{_random.Real(0, 0.1f) * size.x, _random.Real(0, 0.05f) * size.y};
            safeArea = host::Rect{inset, Vec2(size) - inset * 2.0f};
        }
        host::Screen::Resize(size, safeArea);
        _game.RunFrame();
    }

    void TurnWheel() {
        const Vec2 at = AnyPoint();
        for (int notch = _random.Integer(1, 12); notch > 0; --notch) {
            Input::TurnWheel(_random.Integer(0, 2) == 0 ? 1.0f : -1.0f, at);
            _game.RunFrame();
        }
    }

    // Every finger and key up, the window as it was, and the game running.
    void LetGo() {
        for (int finger = kFirstFinger; finger < kFirstFinger + kMostFingers; ++finger) Input::FingerUp(finger);
        Input::FingerUp(Input::kMouseFinger);
        for (int key = 0; key < host::kKeyCount; ++key) Input::KeyUp(static_cast<Key>(key));
        host::Application::SetPaused(false);
        host::Application::SetFocus(true);
        host::Screen::Resize(_size);
    }

    // The proof ------------------------------------------------------------------------------------------------------

    // What the romp left open is closed as a player would: the talk read to its end, a lesson followed, an ad sat
    // through, every screen closed, a cast called off and the boat left.
    void SeeToWhatIsOpen() {
        _game.RunFrame();
        for (int round = 0; round < 4; ++round) {
            _game.SitThroughAd();
            if (Talker::IsTalking()) _talker.ReadToTheEnd(Key::Enter);
            if (Unblocker::IsInterrupted()) _unblocker.Unblock();
            if (Player().fishing->isFishing()) CallOffTheCast();
            // At the helm a player may be holding a fish, which a tap on its slot brings out, and still has the
            // boat's button to leave by.
            if (Player().state == State::BoatDriving || Playtest::CanTap("Leave")) {
                _game.TapWhenReady("Leave");
                _game.Wait(1);
            }
            _game.Wait(1);
        }
        _pilot.Surface();
        _game.Wait(1);
    }

    // A line out holds the player where they stand, so a player who means to walk on taps its stop button, which
    // shows from the bobber's landing to the fight's end. A bobber that comes down on land, or a fish that is landed
    // or gets away, ends the cast by itself.
    void CallOffTheCast() {
        constexpr double kLongestEnd = 10;
        _game.WaitUntil(
            "the cast to end",
            [this] {
                if (Playtest::CanTap("Fishing/StopButton")) _game.Tap("Fishing/StopButton");
                return !Player().fishing->isFishing();
            },
            kLongestEnd);
    }

    Game::Player& Player() const { return _pilot.GetPlayer(); }

    // The stick moves the player, and so do the keys.
    void ProveThePlayerMoves() {
        constexpr float kLeastStride = 1;
        const auto movesBy = [&](const std::function<void(Vec3)>& push) {
            float farthest = 0;
            for (const Vec3& way : {host::kForward, host::kRight, -host::kForward, -host::kRight}) {
                const Vec3 from = _pilot.Position();
                push(way);
                farthest = std::max(farthest, glm::distance(from, _pilot.Position()));
                if (farthest >= kLeastStride) break;
            }
            return farthest;
        };
        const float byStick = movesBy([&](Vec3 way) {
            for (int frame = 0; frame < 60; ++frame) {
                _pilot.Steer(way);
                _game.RunFrame();
            }
            _pilot.ReleaseStick();
            _game.Wait(0.3);
        });
        const float byKeys = movesBy([&](Vec3 way) {
            const Key key = way == host::kForward ? Key::W : way == host::kRight ? Key::D : way.z < 0 ? Key::S : Key::A;
            _game.PressKey(key, 1);
            _game.Wait(0.3);
        });
        _game.report.Set("stickMetres", byStick);
        _game.report.Set("keysMetres", byKeys);
        Playtest::Expect(byStick >= kLeastStride, "the stick to move the player");
        Playtest::Expect(byKeys >= kLeastStride, "the keys to move the player");
    }

    // Once it has opened far enough to take a finger.
    static bool IsBagOpen() { return Unblocker::IsScreenOpen() && Playtest::CanTap("Bag/Panel/Close"); }

    // By its button and by its key, and closed again. What the walks before came up against, such as a suitcase's
    // screen, is seen to first, for it lies over the button.
    void ProveTheBagOpens() {
        if (Unblocker::IsInterrupted()) _unblocker.Unblock();
        _game.TapWhenReady("Main/Bag");
        _game.WaitUntil("the bag to open", IsBagOpen, 3);
        _game.PressKey(Key::Escape);
        _game.WaitUntil(
            "the bag to close", [] { return !Unblocker::IsScreenOpen(); }, 3);
        _game.WaitUntil(
            "the bag's button to come back", [] { return Playtest::CanTap("Main/Bag"); }, 3);
        _game.PressKey(Key::B);
        _game.WaitUntil("the bag to open by its key", IsBagOpen, 3);
        _game.PressKey(Key::B);
        _game.WaitUntil(
            "the bag to close by its key", [] { return !Unblocker::IsScreenOpen(); }, 3);
    }

    // A player who has not yet been given the rod earns it first, as the story's first chain gives it.
    void ProveAFishCanBeLanded() {
        constexpr int kMostFalls = 2;
        _game.report.Set("leftAt", fmt::format("{:.0f} {:.0f}", _pilot.Position().x, _pilot.Position().z));
        if (!Game::ProgressionManager::IsRodUnlocked()) {
            // By way of the square, where the village's paths meet and the pier begins. A walker who slips into the sea
            // wades ashore at the beach and sets out again from there, up the path through the village. So does one
            // whom the romp left in the sea: a straight way from the water to the square may run in under the shore's
            // walkway, up to a bank that no one climbs.
            const bool startsAtSea = IsSwimming();
            if (startsAtSea) WadeAshore();
            for (int fall = 0; !WalkToTheSpawn(fall == 0 && !startsAtSea ? std::span<const Vec2>() : kFromTheBeach);
                 ++fall) {
                Playtest::Expect(fall < kMostFalls && IsSwimming(), "a way to the spawn");
                WadeAshore();
            }
            PlayTheStory(_game, "MissionChain_1_1");
        }
        GoToTheWater();
        const size_t before = Game::DataFishing::fishCought().size();
        const float facing = CameraYaw();
        // The catch's notice and its slot on the item bar tell of a fish landed, not the hands: the coins of a mission
        // step that the catch ends put the fish away as they come.
        for (int cast = 0; cast < kMostCasts && Game::DataFishing::fishCought().size() == before; ++cast) {
            if (Unblocker::IsInterrupted()) _unblocker.Unblock();
            _angler.TakeRod();
            if (!_angler.Cast()) {
                // Land was in the way: round to the next heading, then.
                _angler.WaitForOutcome();
                Face(facing + kTurnAfterLand * static_cast<float>(cast + 1));
                continue;
            }
            _angler.WaitForBite();
            _angler.Reel();
            _angler.WaitForOutcome();
            // A person takes in the outcome before casting again; a landing cut short bags its fish a frame later.
            _game.Wait(kTakeInTheOutcome);
        }
        Playtest::Expect(Game::DataFishing::fishCought().size() == before + 1, "a fish landed and in the bag");
        _game.report.Set("fish", Game::DataFishing::fishCought().back().fishName);
        _game.Wait(1);
        _game.Shot("fish");
    }

    // To the nearest of the island's fishing spots that the player can walk to, facing the water as the anglers there
    // do, or else ashore where the sea is a cast away. A swimmer wades ashore first.
    void GoToTheWater() {
        constexpr int kMostTries = 5;
        constexpr double kLongestWalk = 45;
        std::vector<host::Ref<host::Transform>> spots = FishingSpots();
        std::ranges::sort(spots, {}, [&](const auto& spot) { return Distance(spot->Position()); });
        for (int spot = 0; spot < std::min<int>(kMostTries, std::ssize(spots)) && !IsSwimming(); ++spot) {
            if (!_pilot.WalkRound(spots[spot]->Position(), {}, kLongestWalk) || !IsStandingOn(*spots[spot])) continue;
            _game.report.Set("fishedAt", fmt::format("{:.0f} {:.0f}", _pilot.Position().x, _pilot.Position().z));
            return Face(host::EulerAngles(spots[spot]->Rotation()).y);
        }
        WadeAshore();
    }

    bool IsSwimming() const { return Player().state == State::Swimming; }

    // Answers false if the walker slipped into the sea, or found no way.
    bool WalkToTheSpawn(std::span<const Vec2> way) {
        const Vec3 island = Pilot::PositionOf("/GullHarbour") * Vec3(1, 0, 1);
        const auto walkTo = [&](Vec2 point) { return _pilot.WalkRound(island + Vec3(point.x, 0, point.y)); };
        return std::ranges::all_of(way, walkTo) && _pilot.WalkRound(Pilot::PositionOf("/GullHarbour/Markers/Square")) &&
               _pilot.WalkRound(Pilot::PositionOf("/GullHarbour/Markers/Spawn"));
    }

    // Not in the water below it, as a spot on a pier may have the player.
    bool IsStandingOn(const host::Transform& spot) const {
        constexpr float kStep = 1;
        return !IsSwimming() && std::abs(_pilot.Position().y - spot.Position().y) < kStep;
    }

    // Onto Gull Harbour's beach, where the sea shelves gently, and facing the water.
    void WadeAshore() {
        const Vec3 beach = Pilot::PositionOf("/GullHarbour/Markers/Beachgoer") + kBesideTheBeachgoer;
        const Vec3 sea = Pilot::PositionOf("/GullHarbour") * Vec3(1, 0, 1) + kOffTheBeach;
        _pilot.Surface();
        SwimRoundToTheBay(sea);
        Playtest::Expect(_pilot.WalkRound(beach, {}, 90), "the player to reach the beach");
        _game.Wait(1);
        Playtest::Expect(!IsSwimming(), "the player to be ashore");
        _game.report.Set("fishedAt", "beach");
        Face(host::EulerAngles(host::LookRotation(host::ProjectOnPlane(sea - _pilot.Position(), host::kUp))).y);
    }

    // A person at sea keeps to the water rather than climb out over the island and cross it: with the island's land
    // between them and the bay, and open water round them, they swim round the island, well off its shores and by the
    // shorter way, and into the bay from its open side. From water that the land encloses, they walk.
    void SwimRoundToTheBay(Vec3 sea) {
        constexpr float kNearEnough = 3;
        constexpr double kLongestLeg = 60;
        const Vec3 island = Pilot::PositionOf("/GullHarbour") * Vec3(1, 0, 1);
        const auto bearingOf = [&](Vec3 point) {
            return glm::degrees(std::atan2(point.x - island.x, point.z - island.z));
        };
        const auto ring = [&](float bearing) {
            return island + Vec3(std::sin(glm::radians(bearing)), 0, std::cos(glm::radians(bearing))) * kWellOffShore;
        };
        const Vec3 here = _pilot.Position() * Vec3(1, 0, 1);
        const float start = bearingOf(here);
        if (!IsSwimming() || !IsLandBetween(here, sea) || IsLandBetween(here, ring(start))) return;

        const float turn = host::DeltaAngle(start, bearingOf(island + kIntoTheBay));
        const int legs = std::max(1, static_cast<int>(std::ceil(std::abs(turn) / kLegDegrees)));
        const auto swimTo = [&](Vec3 point) {
            _pilot.LookAt(point, Pilot::kLookingUp);
            _pilot.SwimTo(point, kNearEnough, kLongestLeg);
        };
        for (int leg = 0; leg <= legs; ++leg)
            swimTo(ring(start + turn * static_cast<float>(leg) / static_cast<float>(legs)));
        swimTo(island + kIntoTheBay);
        swimTo(sea);
    }

    // Whether the island's ground rises out of the water somewhere on the straight way, be it only a sandbank that a
    // swimmer would wade across. Piers, boats and people do not count: a swimmer passes them.
    static bool IsLandBetween(Vec3 from, Vec3 to) {
        constexpr float kSwimmingHeight = 0.5f;
        constexpr size_t kMostHits = 64;
        from = from * Vec3(1, 0, 1) + host::kUp * kSwimmingHeight;
        to = to * Vec3(1, 0, 1) + host::kUp * kSwimmingHeight;
        std::array<host::Hit, kMostHits> hits;
        return std::ranges::any_of(
            host::Physics::SphereCast(from, Pilot::kHeadRadius, to - from, glm::length(to - from), hits,
                                      Game::SuicaseSpawn::GroundLayers(), host::Triggers::Ignore),
            [](const host::Hit& hit) { return hit.collider->GetObject().Name() == "Ground"; });
    }

    std::vector<host::Ref<host::Transform>> FishingSpots() const {
        host::Ref<Game::Island> island = Player().currentIsland;
        if (!island) {
            for (const host::Ref<Game::Island>& each : host::Scene::FindAll<Game::Island>()) {
                if (!island || Distance(each->GetTransform().Position()) < Distance(island->GetTransform().Position()))
                    island = each;
            }
        }
        Playtest::Expect(island && island->waypointMap, "an island with fishing spots");
        return island->waypointMap->fishingPos;
    }

    float Distance(Vec3 point) const { return glm::distance(point * Vec3(1, 0, 1), _pilot.Position() * Vec3(1, 0, 1)); }

    float CameraYaw() const { return Player().characterCamera->GetTransform().EulerAngles().y; }

    // Turns the camera round, leaving its tilt. What came up on the way is seen to first, as a person closes the screen
    // of a suitcase that they walked into before dragging the view: it lies over the look pad until it is closed.
    void Face(float yaw) {
        if (Unblocker::IsInterrupted()) _unblocker.Unblock();
        const float pitch = Player().characterCamera->GetTransform().EulerAngles().x;
        _pilot.Look(yaw, host::DeltaAngle(0, pitch));
    }

    Playtest& _game;
    host::RandomGenerator _random;
    const host::Vec2i _size;
    Pilot _pilot;
    Angler _angler;
    Talker _talker;
    Unblocker _unblocker;
    int _pranks = 0;
};

const Scenario kMonkey(
    "monkey", [](Playtest& game) { Monkey(game).Play(); }, {}, false, SavedGame);

}  // namespace
}  // namespace playtest
