#include "playtest/Angler.h"

#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/FishingGUI.h"
#include "game/fishing/FishingRodTarget.h"
#include "game/player/PlayerGUI.h"
#include "game/screens/TreasureChestView.h"
#include "host/core/ScopeExit.h"
#include "host/input/Input.h"
#include "host/scene/Scene.h"
#include "host/ui/Slider.h"

namespace playtest {
namespace {

using namespace host;
using State = Game::Player::PlayerState;

constexpr int kRodFinger = 4;
// A person sees a bite, and presses, no sooner than this after it comes.
constexpr double kReactionSeconds = 0.25;
// A person changes their grip no faster than this.
constexpr double kGripSeconds = 0.15;
// The chest's lid and the prize that rises from it.
constexpr double kChestOpeningSeconds = 1.5;

template <class T>
T& Gauge(std::string_view path) {
    return *Scene::FindByPath(fmt::format("/HUD/Fishing/{}", path))->GetComponent<T>();
}

}  // namespace

Angler::Angler(Playtest& game) : _game(game), _player(Scene::Find<Game::Player>()) {}

// A fish landed goes into the bag. It is not always in the hands: the coins of a mission step that the catch ends put
// it away as they come. A fish won stays owed until it is bagged, a frame later when its landing was cut short, so an
// earlier catch's is waited for before the bag is counted, and this one's after.
Game::CaughtFish Angler::CatchFish(float force) {
    constexpr int kMostCasts = 8;
    const auto waitForBagging = [this] {
        _game.WaitUntil("the fish won to be bagged", [] { return !Game::DataFishing::fishOwed(); });
    };
    waitForBagging();
    const size_t before = Game::DataFishing::fishCought().size();
    for (int cast = 0; cast < kMostCasts; ++cast) {
        TakeRod();
        Playtest::Expect(Cast(force), "the bobber to land in water");
        WaitForBite();
        Reel();
        WaitForOutcome();
        waitForBagging();
        if (Game::DataFishing::fishCought().size() > before) return Game::DataFishing::fishCought().back();
    }
    throw Error("no fish was landed in {} casts", kMostCasts);
}

void Angler::TakeTreasure() {
    // Chests owed come up one after another, and each is opened as it comes.
    do {
        _game.WaitUntil("the treasure's screen", [] { return bool(Scene::Find<Game::TreasureChestView>()); });
        _game.TapWhenReady("Body/Open");
        _game.Wait(kChestOpeningSeconds);
        _game.TapWhenReady("Reward/Take");
        _game.WaitUntil("the treasure's screen to close", [] { return !Scene::Find<Game::TreasureChestView>(); });
    } while (Game::DataPlayer::treasuresOwed() > 0);
}

void Angler::TakeRod() {
    // A press that an ad's card or the rod's flight to its slot swallows is lost; a player presses again.
    constexpr double kPressAgainSeconds = 2;
    double sincePress = kPressAgainSeconds;
    if (_player->state != State::Fishing) _game.Wait(0.25);  // The item bar may still be fading in.
    _game.WaitUntil("the cast button", [&] {
        if (Playtest::CanTap("CastButton")) return true;
        sincePress += Playtest::kFrameSeconds;
        if (_player->state != State::Fishing && sincePress >= kPressAgainSeconds) {
            _game.PressKey(Key::Digit1);
            sincePress = 0;
        }
        return false;
    });
}

void Angler::Aim(float force) {
    Input::FingerDown(kRodFinger, Playtest::CenterOf("CastButton"));
    _game.RunFrame();
    const Slider& gauge = Gauge<Slider>("Force");
    _game.WaitUntil("the force to build", [&] { return gauge.GetValue() >= force; });
}

bool Angler::Release() {
    std::optional<bool> isInWater;
    auto& contact = _player->fishing->Bobber().firstContact;
    const ListenerId listener = contact.Add(*_player, [&](bool water, Ref<Game::FishingArea>) { isInWater = water; });
    const ScopeExit stopListening([&] { contact.Remove(listener); });
    Input::FingerUp(kRodFinger);
    _game.WaitUntil("the bobber to come down", [&] { return isInWater.has_value(); });
    return *isInWater;
}

bool Angler::Cast(float force) {
    Aim(force);
    return Release();
}

void Angler::WaitForBite() {
    _game.WaitUntil(
        "a bite", [this] { return IsReeling(); }, 15);
    _game.Wait(kReactionSeconds);
}

void Angler::Reel(double mostSeconds) {
    Fight([] { return FishLead() > 0; }, mostSeconds);
}

void Angler::LetItGo() {
    Fight([] { return FishPosition() < 0; }, 120);
}

void Angler::WaitForOutcome() {
    _game.WaitUntil("the cast to end", [this] { return !_player->fishing->isFishing(); });
    if (_player->fishing->catchChest && _player->state == State::Default) TakeTreasure();
}

bool Angler::IsReeling() const {
    return _player->playerGUI->fishingGUI()->IsReeling();
}

float Angler::FishPosition() {
    return Gauge<RectTransform>("Fight/Gauge/Track/Fish").AnchoredPosition().x;
}

float Angler::FishLead() {
    return FishPosition() - Gauge<RectTransform>("Fight/Gauge/Track/Bar").AnchoredPosition().x;
}

bool Angler::IsBarAtRightEnd() {
    constexpr float kSlack = 1;
    const float track = Gauge<RectTransform>("Fight/Gauge/Track").Size().x;
    const RectTransform& bar = Gauge<RectTransform>("Fight/Gauge/Track/Bar");
    return bar.AnchoredPosition().x >= (track - bar.Size().x) / 2 - kSlack;
}

void Angler::Fight(const std::function<bool()>& shouldHold, double mostSeconds) {
    const Vec2 button = Gauge<RectTransform>("Fight/ReelButton").ScreenRect().Center();
    const auto barPosition = [] { return Gauge<RectTransform>("Fight/Gauge/Track/Bar").AnchoredPosition().x; };
    bool isHeld = false;
    float barBefore = barPosition();
    for (double seconds = 0; seconds < mostSeconds && IsReeling(); seconds += kGripSeconds) {
        // A held reel slides the bar to the right. If it stands still short of the end, whatever lay over the button
        // took the press, and a person lifts the finger to press again a moment later.
        const bool wasSwallowed = isHeld && barPosition() <= barBefore && !IsBarAtRightEnd();
        if (wasSwallowed) {
            Input::FingerUp(kRodFinger);
            isHeld = false;
        }
        // A person presses only a button that shows and that nothing covers.
        const bool canPress = isHeld || (!wasSwallowed && Playtest::CanTap("Fight/ReelButton"));
        if (shouldHold() != isHeld && canPress) {
            isHeld = !isHeld;
            isHeld ? Input::FingerDown(kRodFinger, button) : Input::FingerUp(kRodFinger);
        }
        barBefore = barPosition();
        _game.Wait(kGripSeconds);
    }
    if (isHeld) Input::FingerUp(kRodFinger);
    _game.RunFrame();
}

}  // namespace playtest
