/*
 * Switches the player between modes and brings them back after death. SetPlayerState clears the
 * held fish and the camera, then hands over to one Enter method, which sets the physics, the
 * buttons, the animator and the fishing gear for its mode. PlayerDead starts a routine that waits,
 * moves the body to a spawn point and ends in the Default state. OnCreate has to come before
 * PlaceAtSpawnPoint, since it notes the default island and puts the saved one in currentIsland.
 */
#include "game/player/Player.h"

#include "game/anglers/AIManager.h"
#include "game/anglers/WaypointMap.h"
#include "game/boats/BoatManager.h"
#include "game/data/DataFishing.h"
#include "game/data/DataPlayer.h"
#include "game/data/Events.h"
#include "game/data/FactoryFish.h"
#include "game/fishing/Fish.h"
#include "game/fishing/FishingController.h"
#include "game/fishing/FishingGUI.h"
#include "game/fishing/FishingUltilities.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimator.h"
#include "game/player/CharacterCamera.h"
#include "game/player/CharacterControl.h"
#include "game/player/PlayerControl.h"
#include "game/player/PlayerGUI.h"
#include "game/player/PlayerStats.h"
#include "game/screens/MainGUI.h"
#include "game/screens/UIPointerClick.h"
#include "game/world/Island.h"
#include "host/physics/CharacterMotor.h"
#include "host/ui/Joystick.h"

namespace Game {
namespace {

using host::Log;
using host::Ref;

constexpr float kRespawnSeconds = 3;

// How far the camera steps back to show a big fish of more than this many kilograms, heaviest first.
constexpr struct {
    float weight;
    float distance;
} kPullBacks[] = {{2000, 25}, {1700, 17}, {700, 15}, {100, 13}};

// Null covers a missing island, waypoint map and spawn point alike, so callers need a single
// check.
Ref<host::Transform> SpawnPointOf(Ref<Island> island) {
    return island && island->waypointMap ? island->waypointMap->playerSpawnPos : nullptr;
}

Ref<Island> WithSavedName(const std::vector<Ref<Island>>& islands) {
    // Empty links in the list are skipped, and the first island of the saved name wins.
    const auto found = std::ranges::find_if(
        islands, [](Ref<Island> island) { return island && island->islandName == DataPlayer::island(); });
    return found == islands.end() ? nullptr : *found;
}

}  // namespace

void Player::Describe(host::Fields& field) {
    field("control", control);
    field("stats", stats);
    field("characterControl", characterControl);
    field("characterCamera", characterCamera);
    field("playerGUI", playerGUI);
    field("mainGUI", mainGUI);
    field("animator", animator);
    field("fishing", fishing);
    field("character", character);
    field("boatManager", boatManager);
    field("aiManager", aiManager);
    field("islands", _islands);
    field("currentIsland", currentIsland);
    field.Action("CheatFish", this, &Player::CheatFish);
}

void Player::SetPlayerState(PlayerState newState, const CaughtFish* fish) {
    // The check comes before any change, so a call that throws leaves the old state whole.
    if (newState == PlayerState::HoldingFish && !fish) throw host::Error("there is no fish to hold");
    state = newState;
    // Both resets must come before the Enter method: EnterHoldingFish may put a fish in the hands
    // and zoom the camera out, and a later reset would undo that.
    character->DisableFish();
    characterCamera->ResetCamera();

    switch (newState) {
        case PlayerState::Default: return EnterDefault();
        case PlayerState::Fishing: return EnterFishing();
        case PlayerState::HoldingFish: return EnterHoldingFish(*fish);
        case PlayerState::Swimming: return EnterSwimming();
        case PlayerState::BoatDriving: return EnterBoatDriving();
    }
}

void Player::PlayerDead() {
    // A death reported while the routine still runs is dropped, so one death gives one event and
    // one respawn.
    if (!dead.IsRunning()) dead = StartTask(*this, DieAndRespawn(kRespawnSeconds));
}

Ref<Island> Player::FindIsland() const {
    const Ref<Island> island = WithSavedName(host::Scene::FindAll<Island>());
    if (!island) Log::Warning("Không tìm thấy Island tên 'Lobby'");
    return island;
}

void Player::CheatFish() {
    for (const std::shared_ptr<FishData>& species : FactoryFish::fishConfigs()) {
        // The comparison relies on the order of FishRarity. Each call appends again, so calling
        // twice leaves two of each species in the bag.
        if (species->rality >= FishRarity::Legendary) DataFishing::fishCought().push_back(Fish::Weigh(*species));
    }
}

void Player::OnCreate() {
    // Kept before the saved island replaces it, as the last resort of PlaceAtSpawnPoint.
    _defaultIsland = currentIsland;
    const std::string& name = DataPlayer::island();
    if (name.empty()) return;

    Log::Info("DataPlayer.island: {}", name);
    // This may leave currentIsland null. The errors below are only logged, because
    // PlaceAtSpawnPoint copes with an island that has no spawn point.
    currentIsland = WithSavedName(_islands);
    if (!currentIsland) {
        Log::Error("Không tìm thấy đảo: {}", name);
    } else if (!SpawnPointOf(currentIsland)) {
        Log::Error("Waypoint map hoặc vị trí spawn không được thiết lập.");
    } else if (!character || !character->motor) {
        Log::Error("Character hoặc motor chưa được gán.");
    }
}

void Player::EnterDefault() {
    character->rid->SetKinematic(false);
    // Ends the drive if the player was at the wheel, and does nothing otherwise.
    EnableBoatDriving(false);
    characterControl->TransitionToState(CharacterState::Default);
    mainGUI->FadeIn();
    playerGUI->jumpButton()->GetObject().SetActive(true);
    playerGUI->joystick()->GetObject().SetActive(true);
    control->canMove = true;
    animator->SetState(CharacterAnimator::kFree);
    PutRodAway();
}

void Player::EnterFishing() {
    character->rid->SetKinematic(true);
    EnableBoatDriving(false);
    playerGUI->jumpButton()->GetObject().SetActive(true);
    playerGUI->joystick()->GetObject().SetActive(true);
    control->canMove = true;
    animator->SetState(CharacterAnimator::kRodOut);
    fishing->EnableFishing();
}

void Player::EnterHoldingFish(const CaughtFish& fish) {
    character->rid->SetKinematic(false);
    // This state leaves _driving alone, so a fish shown while driving does not cancel the drive.
    playerGUI->jumpButton()->GetObject().SetActive(!_driving);  // The cast that landed the fish has hidden it.
    control->canMove = true;
    PutRodAway();
    animator->SetState(CharacterAnimator::kHoldingFish);

    if (fish.size == FishSize::Big) {
        // The first step that the weight exceeds wins, which is why the table must stay in falling
        // order. A fish of 1800 kg fails 2000, passes 1700 and moves the camera back by 17; one of
        // exactly 100 kg passes no step and leaves the camera as it was reset.
        const auto pullBack =
            std::ranges::find_if(kPullBacks, [&](const auto& step) { return fish.weight > step.weight; });
        if (pullBack != std::end(kPullBacks)) characterCamera->ZoomOutShowFish(pullBack->distance);
    }
    animator->SetHoldingFish(fish.size == FishSize::Small ? 1 : 0);
    // If no species matches, the state still holds but no fish is put in the hands.
    if (const auto species = FishingUltilities::GetFishByName(fish)) character->HoldingFish(*species);
}

void Player::EnterSwimming() {
    character->rid->SetKinematic(true);
    playerGUI->jumpButton()->GetObject().SetActive(true);
    control->canMove = true;
    playerGUI->fishingGUI()->Stop();
    playerGUI->mainGUI()->ResetButton();
    fishing->DisableFishing();
}

void Player::EnterBoatDriving() {
    characterControl->TransitionToState(CharacterState::Default);  // Whoever boards from the water stops swimming.
    character->rid->SetKinematic(true);
    EnableBoatDriving(true);
    playerGUI->jumpButton()->GetObject().SetActive(false);
    control->canMove = false;
    animator->SetState(CharacterAnimator::kFree);
    animator->SetVelocity(0);
    animator->PlayJump(false);
    playerGUI->fishingGUI()->Stop();
    playerGUI->mainGUI()->ResetButton();
    playerGUI->joystick()->GetObject().SetActive(false);
    fishing->DisableFishing();
}

void Player::EnableBoatDriving(bool enable) {
    // Only a change acts. Going from Default to Fishing passes false twice, so the boat manager is
    // not asked to cancel a second time.
    if (std::exchange(_driving, enable) == enable) return;
    if (enable) {
        // At the wheel the player is out of the water, so a running breath countdown must not go
        // on to drown them.
        stats->StopDive();
    } else if (boatManager) {
        boatManager->CancelDriveBoat(character->GetObject());
    }
}

void Player::PutRodAway() {
    playerGUI->fishingGUI()->Stop();
    fishing->DisableFishing();
}

host::Routine Player::DieAndRespawn(float seconds) {
    control->canMove = false;
    // With a wait of 3 seconds the zoom is given 2, one less than the wait.
    characterCamera->ZoomFocusCharacter(seconds - 1);
    co_await host::Seconds(seconds);

    Kivro::StaticBus<Event_Player_Dead>::Post();
    PlaceAtSpawnPoint();
    characterCamera->ResetCamera();
    // Comes last because EnterDefault gives back canMove, which was locked at the start of the
    // routine. It also ends a boat drive and puts the rod away.
    SetPlayerState(PlayerState::Default);
}

void Player::PlaceAtSpawnPoint() {
    // There is no current island at sea, and the saved one may have left the game.
    for (const Ref<Island>& island : {currentIsland, WithSavedName(_islands), _defaultIsland}) {
        // The first island with a spawn point is used. If none of the three has one, the body
        // stays where it is.
        if (const auto spawn = SpawnPointOf(island)) return character->motor->SetPosition(spawn->Position());
    }
}

}  // namespace Game
