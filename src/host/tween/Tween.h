#pragma once

#include <functional>
#include <memory>

#include "host/core/Object.h"
#include "host/core/Wait.h"
#include "host/tween/Ease.h"

namespace host {

class Timeline;

enum class LoopType {
    Restart,
    Yoyo,
    // Each loop goes on from where the last one ended.
    Incremental,
};

// The step of the frame that moves a tween on. A Manual one moves only when Tweens::Advance is called for it.
enum class UpdateType { Frame, Late, Physics, Manual };

// The handle of an animation. Dropping it leaves the animation playing; an empty or dead handle ignores every call.
//
// A tween plays by itself from the frame in which it is made, eases out-quad unless told, reads its start value when
// it begins, and dies when it completes or its owner does. Awaiting it waits for either.
class Tween {
public:
    class Completion : public Wait {
    public:
        explicit Completion(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}
        bool IsOver() override;

    private:
        std::shared_ptr<Timeline> _timeline;
    };

    using Callback = std::function<void()>;

    Tween() = default;
    // Starts playing the timeline.
    explicit Tween(std::shared_ptr<Timeline> timeline);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // 0 and 1 play once, −1 for ever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTimeScale(float scale) const;
    Tween SetUpdate(UpdateType type) const;
    // Ignores the game's time scale.
    Tween InRealTime(bool realTime = true) const;
    // Without it, a tween that has completed can be played again.
    Tween SetAutoKill(bool autoKill) const;

    // A callback has an owner of its own, and is skipped once that is gone.
    Tween OnStart(const Object& owner, Callback callback) const;
    Tween OnUpdate(const Object& owner, Callback callback) const;
    // At the end of each loop or, when playing backwards, at its start.
    Tween OnStepComplete(const Object& owner, Callback callback) const;
    Tween OnComplete(const Object& owner, Callback callback) const;

    void Play() const;
    void Pause() const;
    void PlayForwards() const;
    void PlayBackwards() const;
    // These jump without calling a sequence's own callbacks on the way. Restart plays from the start, delay included;
    // Rewind pauses there; Complete goes to the end and reports it.
    void Restart() const;
    void Rewind() const;
    void Complete() const;
    // Leaves things as they are and calls nothing more.
    void Kill() const;

    bool IsAlive() const;
    bool IsPlaying() const;
    // Of all loops, without the delay; infinite for an endless tween.
    float Duration() const;

    Completion operator co_await() const { return Completion(_timeline); }

protected:
    friend class Sequence;

    template <class Change>
    Tween Edit(Change change) const;

    std::shared_ptr<Timeline> _timeline;
};

// Calls back once after this much game time or, with InRealTime, real time.
Tween DelayedCall(const Object& owner, float seconds, Tween::Callback callback);

// Keeps every tween that plays by itself.
class Tweens {
public:
    static size_t Count();
    // For the frame loop.
    static void Advance(UpdateType type, float gameSeconds, float realSeconds);
};

}  // namespace host
