/*
 * Implements the tween handles and the list of timelines that the frame loop moves. Making a
 * handle from a timeline adds it to the list, and settings and controls then reach it through
 * Edit. Tweens::Advance moves the listed timelines of one update type, then drops those that are
 * dead or nested. List and handles share ownership, so an animation outlives a dropped handle, and
 * a handle may outlive the list's entry.
 */
#include "host/tween/Tween.h"

#include <vector>

#include "host/core/Error.h"
#include "host/core/Immortal.h"
#include "host/tween/Timeline.h"

namespace host {
namespace {

std::vector<std::shared_ptr<Timeline>>& Timelines() {
    static Immortal<std::vector<std::shared_ptr<Timeline>>> timelines;
    return *timelines;
}

// A nested timeline is neither moved nor counted here, and the next sweep takes it off the list.
bool PlaysByItself(const std::shared_ptr<Timeline>& timeline) {
    return timeline->IsAlive() && !timeline->isNested;
}

}  // namespace

// `change` runs only on a living timeline, so the callers need no checks of their own. The handle
// returned shares that timeline, which lets settings be chained.
template <class Change>
Tween Tween::Edit(Change change) const {
    // A copy, because a callback may overwrite or destroy this very handle.
    Tween self = *this;
    if (self.IsAlive()) change(*self._timeline);
    return self;
}

// An empty handle and a killed tween count as over, so that awaiting them does not wait for ever.
bool Tween::Completion::IsOver() {
    return !_timeline || !_timeline->IsAlive() || _timeline->IsComplete();
}

// The timeline must not be null, since the list's entries are used unchecked. Copying a handle
// does not list its timeline again.
Tween::Tween(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {
    Timelines().push_back(_timeline);
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](Timeline& timeline) { timeline.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](Timeline& timeline) { timeline.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Edit([&](Timeline& timeline) {
        // Any negative count becomes kEndless: −5 gives −1, 0 gives 1 and 3 stays 3.
        timeline.loops = count < 0 ? Timeline::kEndless : std::max(count, 1);
        timeline.loopType = type;
    });
}

Tween Tween::SetTimeScale(float scale) const {
    // A negative scale becomes 0. Playing backwards is a matter of direction, not of scale.
    return Edit([&](Timeline& timeline) { timeline.timeScale = std::max(scale, 0.0f); });
}

Tween Tween::SetUpdate(UpdateType type) const {
    return Edit([&](Timeline& timeline) { timeline.updateType = type; });
}

Tween Tween::InRealTime(bool realTime) const {
    return Edit([&](Timeline& timeline) { timeline.isRealTime = realTime; });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return Edit([&](Timeline& timeline) { timeline.autoKill = autoKill; });
}

Tween Tween::OnStart(const Object& owner, Callback callback) const {
    return Edit([&](Timeline& timeline) { timeline.onStart.Add(owner, std::move(callback)); });
}

Tween Tween::OnUpdate(const Object& owner, Callback callback) const {
    return Edit([&](Timeline& timeline) { timeline.onUpdate.Add(owner, std::move(callback)); });
}

Tween Tween::OnStepComplete(const Object& owner, Callback callback) const {
    return Edit([&](Timeline& timeline) { timeline.onStepComplete.Add(owner, std::move(callback)); });
}

Tween Tween::OnComplete(const Object& owner, Callback callback) const {
    return Edit([&](Timeline& timeline) { timeline.onComplete.Add(owner, std::move(callback)); });
}

void Tween::Play() const {
    // Keeps the current direction, so a tween paused on its way back goes on backwards.
    Edit([](Timeline& timeline) { timeline.Play(timeline.GetDirection()); });
}

void Tween::Pause() const {
    Edit([](Timeline& timeline) { timeline.Pause(); });
}

void Tween::PlayForwards() const {
    Edit([](Timeline& timeline) { timeline.Play(Direction::Forwards); });
}

void Tween::PlayBackwards() const {
    Edit([](Timeline& timeline) { timeline.Play(Direction::Backwards); });
}

void Tween::Restart() const {
    Edit([](Timeline& timeline) {
        // Rewind leaves the timeline paused, so Play has to come second.
        timeline.Rewind();
        timeline.Play(Direction::Forwards);
    });
}

void Tween::Rewind() const {
    Edit([](Timeline& timeline) { timeline.Rewind(); });
}

void Tween::Complete() const {
    Edit([](Timeline& timeline) { timeline.Complete(); });
}

void Tween::Kill() const {
    // Clears the timeline's owner, so all handles to it are dead at once. Its entry stays in the
    // list until the next sweep.
    Edit([](Timeline& timeline) { timeline.Kill(); });
}

bool Tween::IsAlive() const {
    return _timeline && _timeline->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsAlive() && _timeline->IsPlaying();
}

float Tween::Duration() const {
    // Answers for a dead timeline too; only an empty handle gives 0.
    return _timeline ? static_cast<float>(_timeline->TotalDuration()) : 0;
}

Tween DelayedCall(const Object& owner, float seconds, Tween::Callback callback) {
    // A bare timeline shows nothing and just lets the time pass. Listening to the step rather than
    // to completion makes the call repeat with SetLoops: 2 seconds and 3 loops call back at 2, 4
    // and 6.
    return Tween(std::make_shared<Timeline>(owner, seconds)).OnStepComplete(owner, std::move(callback));
}

size_t Tweens::Count() {
    return std::ranges::count_if(Timelines(), PlaysByItself);
}

void Tweens::Advance(UpdateType type, float gameSeconds, float realSeconds) {
    // By index, because callbacks make new tweens; those wait for the next time round.
    auto& timelines = Timelines();
    for (size_t i = 0, count = timelines.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (!PlaysByItself(timelines[i]) || timelines[i]->updateType != type) continue;
        // Refers to the timeline and not to its slot in the list, because a callback that makes a
        // tween may reallocate the vector.
        Timeline& timeline = *timelines[i];
        try {
            timeline.Advance(timeline.isRealTime ? realSeconds : gameSeconds);
        } catch (const std::exception& error) {
            // An error ends only the tween that threw it. Killing it keeps it from failing again
            // every frame, and the others still move.
            ReportCaughtError(timeline.OwnerLabel(), error);
            timeline.Kill();
        }
    }
    // Sweeps after the loop, as erasing within it would shift the indices. This covers all update
    // types, not just the one that moved.
    std::erase_if(timelines, [](const auto& timeline) { return !PlaysByItself(timeline); });
}

}  // namespace host
