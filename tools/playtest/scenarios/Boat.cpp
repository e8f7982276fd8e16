/*
 * Plays one boat trip through the game's own touch and key input, as a chain of steps that must
 * run in order. Each step leaves the game in the state the next one needs: cash becomes a boat,
 * the boat is chosen and placed, and driving alternates with standing on deck. Expectations after
 * the main steps stop a broken run close to its cause, and screenshots record the stages. Walking
 * and swimming go through the pilot, while the boat is steered by two held fingers whose buttons
 * are remembered between frames.
 */
#include "game/boats/BoatManager.h"
#include "game/boats/BoatObjectManager.h"
#include "game/data/DataBoat.h"
#include "game/data/DataPlayer.h"
#include "host/input/Input.h"
#include "playtest/Angler.h"
#include "playtest/Pilot.h"
#include "playtest/Scenario.h"

namespace playtest {
namespace {

using host::Input;
using host::Vec3;
using State = Game::Player::PlayerState;

// Buys a boat, launches and drives it, fishes from it, is turned back by the locked island, and abandons it.
class Voyage {
public:
    // The player reference comes out of the pilot, so the pilot must stay declared before it.
    explicit Voyage(Playtest& game) : _game(game), _pilot(game), _player(_pilot.GetPlayer()) {}

    void Play() {
        Buy();
        Choose();
        Launch();
        Board();
        // The goal lies 12 units short of the buoy and arrival counts within 5, so the boat gets
        // there 7 to 17 units from the marker.
        DriveTo(Pilot::PositionOf("/GullHarbour/SeaMarkers/Buoy") + Vec3(0, 0, -12));
        _game.Shot("open-sea");
        Leave();
        Fish();
        Board();
        RunIntoTheLockedIsland();
        Leave();
        Abandon();
    }

private:
    static constexpr int kThrottleFinger = 4;
    static constexpr int kHelmFinger = 5;

    // Asked for afresh on each call, so the same check shows the boat being placed and, at the
    // end, being gone.
    host::Ref<Game::BoatObjectManager> Boat() const { return _player.boatManager->CurrentBoat(); }
    Vec3 BoatPosition() const { return Boat()->GetTransform().Position(); }

    void Tap(std::string_view name) {
        _game.TapWhenReady(name);
        _game.Wait(0.6);
    }

    void Buy() {
        _pilot.WalkUpToKeeper("Boatyard");
        Tap("Talk");
        _game.Wait(1.5);
        _game.PressKey(host::Key::E);
        Tap("600 $");
        _game.Shot("bought");
        // The preparation hands over 600 and the offer tapped costs 600, so nothing may be left.
        Playtest::Expect(Game::DataPlayer::cash() == 0, "the boat to be paid for");
        Tap("Panel/Close");
    }

    void Choose() {
        for (const char* step : {"Main/Bag", "Tabs/Boats", "Content/Boat", "Equip"}) Tap(step);
        _game.Shot("chosen");
        Tap("Panel/Close");
        Playtest::Expect(Game::DataPlayer::currentBoatData() == "Rowboat", "the boat to be chosen");
    }

    void Fish() {
        _game.SitThroughAd();
        Angler(_game).CatchFish();
        _game.Shot("catch-on-deck");
        Playtest::Expect(glm::distance(_pilot.Position(), BoatPosition()) < 2, "the player to stay in the boat");
    }

    void Launch() {
        _pilot.GoTo(Pilot::PositionOf("/GullHarbour/Markers/Square"));
        _pilot.GoTo(Pilot::PositionOf("/GullHarbour/Markers/PierEnd"));
        _game.Tap("Slots/Boat");
        _game.Wait(1);
        Playtest::Expect(bool(Boat()), "a boat to be placed");
        _pilot.LookAt(BoatPosition(), 10);
        _game.Shot("placed");
    }

    void Board() {
        // Runs again on each check and steers at the boat's present position, so drifting does not
        // matter. The stick stays pushed when the prompt appears, hence the release afterwards.
        const auto approach = [&] {
            if (Playtest::CanTap("Drive")) return true;
            _pilot.Steer(BoatPosition() - _pilot.Position());
            return false;
        };
        _game.WaitUntil("the boat to be offered", approach);
        _pilot.ReleaseStick();
        _game.Tap("Drive");
        _game.Wait(0.5);
        Playtest::Expect(_player.state == State::BoatDriving, "the player to drive");
        _game.Shot("boarded");
    }

    void Leave() {
        _game.Wait(0.5);
        _game.Tap("Leave");
        _game.Wait(1);
        Playtest::Expect(_player.state == State::Default && glm::distance(_pilot.Position(), BoatPosition()) < 2,
                         "the player to stand in the boat");
        _game.Shot("on-deck");
    }

    // Puts a finger on a button of the pad, or lifts it for no button.
    void Hold(int finger, std::string_view button) {
        // A finger not used before starts as an empty name, so lifting it does nothing. Going from
        // Right to Left lifts and presses again, while Right to Right sends no input. Only a view
        // is stored, so the name must outlive the call.
        const std::string_view before = std::exchange(_held[finger], button);
        if (before == button) return;
        if (!before.empty()) Input::FingerUp(finger);
        if (!button.empty()) Input::FingerDown(finger, Playtest::CenterOf(fmt::format("Controls/{}", button)));
    }

    void DriveTowards(Vec3 goal, std::string_view aim, const Playtest::Condition& hasArrived) {
        const auto steer = [&] {
            const host::Transform& boat = Boat()->GetTransform();
            const float turn =
                host::DeltaAngle(boat.EulerAngles().y, host::EulerAngles(host::LookRotation(goal - boat.Position())).y);
            // A turn of 40 degrees gives Right without throttle, 20 gives Right and Forward, and 2
            // gives Forward alone. The gap below 3 keeps the helm from flicking from side to side.
            Hold(kHelmFinger, std::abs(turn) < 3 ? "" : turn > 0 ? "Right" : "Left");
            Hold(kThrottleFinger, std::abs(turn) < 30 ? "Forward" : "");
            return hasArrived();
        };
        _game.WaitUntil(aim, steer, 60);
    }

    // Both fingers are still down when a drive ends, so they are lifted before the next taps.
    void Stop() {
        Hold(kHelmFinger, "");
        Hold(kThrottleFinger, "");
        _game.Wait(0.5);
    }

    void DriveTo(Vec3 goal) {
        DriveTowards(goal, "the boat to arrive", [&] { return glm::distance(BoatPosition(), goal) < 5; });
        _game.Shot("driving");
        Stop();
    }

    void RunIntoTheLockedIsland() {
        // The island's position is only a heading: the drive ends when the notice appears.
        DriveTowards(Pilot::PositionOf("/CoralKey"), "the island to turn the boat back",
                     [] { return Playtest::Find("This island is currently locked.").has_value(); });
        _game.Wait(0.5);
        _game.Shot("locked-island");
        Stop();
    }

    void Abandon() {
        _pilot.SwimTo(BoatPosition() + Vec3(-35, 0, 0));
        _pilot.Surface();
        _pilot.Look(0);
        _game.Shot("indicator");
        // The boat must outlast these 55 seconds and then vanish within 6 more.
        _game.Wait(55);
        Playtest::Expect(bool(Boat()), "the boat to wait for a minute");
        _game.WaitUntil(
            "the abandoned boat to go", [&] { return !Boat(); }, 6);
    }

    Playtest& _game;
    Pilot _pilot;
    Game::Player& _player;
    std::map<int, std::string_view> _held;
};

void SaveUpForABoat() {
    GiveTheRod();
    Game::DataPlayer::CashUpdate(600);
}

const Scenario kBoat("boat", [](Playtest& game) { Voyage(game).Play(); }, {.prepare = SaveUpForABoat});

}  // namespace
}  // namespace playtest
