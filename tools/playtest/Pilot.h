#pragma once

#include "game/player/Player.h"
#include "playtest/Playtest.h"

namespace playtest {

// Steers the player as a person would: with one finger on the joystick, one on the look pad and one on the jump button.
class Pilot {
public:
    // A swimmer's head, for what stands in its way.
    static constexpr float kHeadRadius = 0.4f;
    // A swimmer goes where the camera looks, so a look this many degrees upwards keeps the head out of the water.
    static constexpr float kLookingUp = -6;

    // Waits for the game scene.
    explicit Pilot(Playtest& game);

    Game::Player& GetPlayer() const { return *_player; }
    host::Vec3 Position() const;
    // Of a scene object, such as "/GullHarbour/Markers/PierEnd".
    static host::Vec3 PositionOf(std::string_view path);

    // Pushes the stick towards a direction in the world; a shorter one than 1 pushes it less far.
    void Steer(host::Vec3 direction);
    void ReleaseStick();
    // In a straight line, until within `tolerance` as seen from above, and stops there. A walk keeps to land: a player
    // who walked into the sea on the way raises an Error that says so. A swimmer may set out this way too.
    void GoTo(host::Vec3 target, float tolerance = 0.5f, double mostSeconds = 30);
    // The same, for a way that leads into the sea or through it.
    void SwimTo(host::Vec3 target, float tolerance = 0.5f, double mostSeconds = 30);

    // Towards a point, and round whatever stands in the way, as a person who walks into a post steps aside. Answers
    // whether it came within reach in time; a walker who slips into the sea stops there, short of it, and a swimmer
    // may walk out of the water this way. Each time it gets stuck, the finger is lifted and `whenStuck` may see to
    // what came up over the game meanwhile, answering whether that was what held the player: a screen that took the
    // stick's touch. The walk then goes straight on, for a step aside on a pier would be a step into the sea.
    bool WalkRound(host::Vec3 point, const std::function<bool()>& whenStuck = {}, double mostSeconds = 40);

    // Into the ring that a step lays round the place on this marker, such as "/GullHarbour/Markers/PierEnd", until
    // the ring has taken the player in and gone, which it may have done already. What the step starts then may take the
    // stick away. Each frame on the way, `seeToWhatCameUp` may see to what came up over the game, such as the screen
    // of a suitcase that the player walked into, answering whether it did; the walk then goes on.
    void WalkInto(std::string_view marker, const std::function<bool()>& seeToWhatCameUp = {}, double mostSeconds = 60);

    // By way of Gull Harbour's square, to the keeper of its "FishMarket", "TackleShop" or "Boatyard".
    void WalkUpToKeeper(std::string_view stall);

    // Turns the camera to this heading, from +z towards +x, and this many degrees downwards, by a drag on the look pad
    // once nothing lies over it.
    void Look(float yaw, float pitch = 0);
    void LookAt(host::Vec3 target, float pitch = 0);

    bool IsSwimming() const;

    void HoldJump(bool held);
    static bool IsHoldingBreath() { return Playtest::Find("Breath").has_value(); }
    // Up the nearest steps out of the sea, onto the deck above them. Does nothing out of the water.
    void ClimbOut();

    // Swims up until the head is out, which the slow glide after letting go completes without a leap. A swimmer with a
    // hull over the head, as under a moored boat, first swims out from under it, as a person who sees the boat does.
    void Surface();

private:
    // To the nearest open water above at the head's depth, if something such as a boat's hull lies over it.
    void SwimOutFromUnder();
    void Head(host::Vec3 target, float tolerance, double mostSeconds, bool mayEnterTheSea);

    Playtest& _game;
    host::Ref<Game::Player> _player;
    std::optional<host::Rect> _stick;  // The joystick's ring, while a finger is on it.
};

}  // namespace playtest
