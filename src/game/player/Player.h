#pragma once

#include "host/scene/Component.h"

namespace Game {

class AIManager;
class BoatManager;
class Character;
class CharacterAnimator;
class CharacterCamera;
class CharacterControl;
class FishingController;
class Island;
class MainGUI;
class PlayerControl;
class PlayerGUI;
class PlayerStats;
struct CaughtFish;

// The hub that the rest of the game finds the player by: the links to the player's parts, the state that says which of
// them are at work, and the island that the player is on.
class Player : public host::Component {
public:
    enum class PlayerState { Default, Fishing, HoldingFish, Swimming, BoatDriving };

    void Describe(host::Fields& field) override;

    // The one switch of the player's mode. It runs in full even if the state stays the same. HoldingFish needs the
    // fish.
    void SetPlayerState(PlayerState newState, const CaughtFish* fish = nullptr);
    // Locks the player for a moment, then respawns them.
    void PlayerDead();
    // The scene's island of the saved name.
    host::Ref<Island> FindIsland() const;
    // A cheat, for a control to be bound to: one of every Legendary and rarer species goes into the bag.
    void CheatFish();

    host::Ref<PlayerControl> control;
    host::Ref<PlayerStats> stats;
    host::Ref<CharacterControl> characterControl;
    host::Ref<CharacterCamera> characterCamera;
    host::Ref<PlayerGUI> playerGUI;
    host::Ref<MainGUI> mainGUI;
    host::Ref<CharacterAnimator> animator;
    host::Ref<FishingController> fishing;
    host::Ref<Character> character;
    // May be empty.
    host::Ref<BoatManager> boatManager;
    host::Ref<AIManager> aiManager;

    PlayerState state = PlayerState::Default;
    // Empty at sea.
    host::Ref<Island> currentIsland;
    host::RoutineHandle dead;

private:
    void OnCreate() override;
    void OnFirstFrame() override { PlaceAtSpawnPoint(); }

    void EnterDefault();
    void EnterFishing();
    void EnterHoldingFish(const CaughtFish& fish);
    void EnterSwimming();
    void EnterBoatDriving();
    void EnableBoatDriving(bool enable);
    void PutRodAway();

    host::Routine DieAndRespawn(float seconds);
    void PlaceAtSpawnPoint();

    bool _driving = false;
    std::vector<host::Ref<Island>> _islands;
    host::Ref<Island> _defaultIsland;
};

}  // namespace Game
