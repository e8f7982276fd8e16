#pragma once

#include <array>

#include "game/data/Fwd.h"
#include "host/core/Enum.h"
#include "host/core/Event.h"
#include "host/scene/Transform.h"

namespace Game {

class AIFishingController;
class AIManager;
class Character;
class FishingStreak;

enum class AIType {
    Normal,         // Fishes at its spot for ever.
    Smart,          // Walks to a spot near the player and fishes there for a while.
    SmartShowFish,  // Parades a rare fish round the player.
    Boat,
};

// An angler that the computer controls, however it gets about. It decides when its fishing loop casts.
class AIAngler : public host::Component {
public:
    enum class State { Stop, Idle, Chase, Fishing, ShowFish };
    using Waypoints = std::vector<host::Ref<host::Transform>>;

    void Describe(host::Fields& field) override;

    virtual void Init(AIType type, host::Ref<AIManager> manager, Waypoints wp);

    // Drops any fish and casts. Without a fishing loop it does nothing.
    void Fishing();
    // For the fishing loop: a cast has ended without a fish, or with one.
    void ResetFishing();
    virtual void ShowFish() = 0;
    virtual void FishingResultNotice(const FishData& data) = 0;

    AIType type() const { return _type; }
    host::Ref<AIManager> aiManager() const { return _aiManager; }
    Character& character() const { return *_character; }
    host::Ref<AIFishingController> aiFishing() const { return _aiFishing; }

    Waypoints waypoints;
    host::Event<> eventChaseComplete;

protected:
    virtual void EnterFishing() = 0;

    // Each replaces the wait that is running.
    void WaitForNextCast(host::Vec2 seconds);
    void WaitAfterCatch();

    AIType _type = AIType::Normal;
    host::Ref<Character> _character;
    host::Ref<AIFishingController> _aiFishing;
    host::Ref<FishingStreak> _fishingNotice;
    // False before the first cast and between casts.
    bool _isStartFishing = false;

private:
    host::Routine AIIdleFishing(float time);

    host::Ref<AIManager> _aiManager;
    host::RoutineHandle _behaviorCoroutine;
};

}  // namespace Game
