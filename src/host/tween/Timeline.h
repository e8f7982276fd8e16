#pragma once

#include "host/core/Event.h"
#include "host/tween/Tween.h"

namespace host {

enum class Direction { Forwards, Backwards };

// The clockwork behind a Tween handle: a playhead that moves through loops and reports what it passes.
// By itself it shows nothing, which makes it a delay; subclasses animate a value or run a sequence.
class Timeline {
public:
    static constexpr int kEndless = -1;

    // How the playhead gets somewhere.
    struct Travel {
        Direction direction = Direction::Forwards;
        // A jump calls no callbacks.
        bool isJump = false;
        // How many whole runs enclosing incremental loops have already added.
        int increments = 0;
    };

    Timeline(const Object& owner, float duration) : _duration(std::max(duration, 0.0f)), _owner(owner) {}
    virtual ~Timeline() = default;

    bool IsAlive() const { return bool(_owner); }
    bool IsPlaying() const { return _isPlaying; }
    bool IsComplete() const { return _isComplete; }
    Direction GetDirection() const { return _direction; }
    double TotalDuration() const;
    std::string OwnerLabel() const { return _owner ? _owner->Label() : "a tween whose owner is gone"; }

    void Play(Direction direction);
    void Pause() { _isPlaying = false; }
    void Rewind();
    void Complete();
    void Kill() { _owner = nullptr; }

    void Advance(float seconds);
    // Moves the playhead to a time counted over all loops.
    void MoveTo(double position, Travel travel);
    // Shows the start values that were given, ahead of the beginning.
    virtual void ShowGivenStart() {}

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float timeScale = 1;
    UpdateType updateType = UpdateType::Frame;
    bool isRealTime = false;
    bool autoKill = true;
    bool isNested = false;

    Event<> onStart;
    Event<> onUpdate;
    Event<> onStepComplete;
    Event<> onComplete;

protected:
    // Runs once, before the first Show.
    virtual void Begin() {}
    // Shows a time within one loop.
    virtual void Show(double /*time*/, Travel) {}

    // A callback may kill or move the timeline that calls it. A walk notes Moves() first and gives up when this is
    // true.
    bool WasInterrupted(uint32_t moves) const { return !IsAlive() || _moves != moves; }
    uint32_t Moves() const { return _moves; }

    double _duration;

private:
    void Prepare();
    void ShowInLoop(double time, Travel travel);
    void MoveInLoop(double time, Travel travel);
    void EnterLoop(int64_t loop, Travel travel);

    Ref<const Object> _owner;
    Direction _direction = Direction::Forwards;
    bool _isPlaying = true;
    bool _isPrepared = false;
    bool _hasBegun = false;
    bool _hasStarted = false;
    bool _isComplete = false;

    float _delayPassed = 0;
    int64_t _loop = 0;
    double _time = 0;  // Within the loop.
    uint32_t _moves = 0;
};

}  // namespace host
