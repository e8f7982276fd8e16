#include "host/tween/Timeline.h"

#include <cmath>
#include <limits>

namespace host {
namespace {

// Keeps rounding from costing a whole frame when a tween ends exactly on one.
constexpr double kTolerance = 1e-5;

Direction Opposite(Direction direction) {
    return direction == Direction::Forwards ? Direction::Backwards : Direction::Forwards;
}

}  // namespace

double Timeline::TotalDuration() const {
    if (_duration == 0) return 0;
    return loops == kEndless ? std::numeric_limits<double>::infinity() : _duration * loops;
}

void Timeline::Play(Direction direction) {
    _direction = direction;
    const bool isAtStart = !_isComplete && _loop == 0 && _time == 0;
    _isPlaying = direction == Direction::Forwards ? !_isComplete : !isAtStart;
}

void Timeline::Rewind() {
    Prepare();
    _isPlaying = false;
    _delayPassed = 0;
    if (_hasBegun) MoveTo(0, {Direction::Backwards, true});
}

void Timeline::Complete() {
    if (loops == kEndless || _isComplete) return;
    Prepare();
    _isPlaying = false;
    _delayPassed = delay;
    MoveTo(TotalDuration(), {Direction::Forwards, true});
    onComplete.Raise();
}

void Timeline::Advance(float seconds) {
    if (_isPlaying) {
        Prepare();
        seconds *= timeScale;
        const bool isForwards = _direction == Direction::Forwards;
        const float waited = isForwards ? std::min(seconds, delay - _delayPassed) : 0;
        _delayPassed += waited;
        if (isForwards && _delayPassed < delay - kTolerance) return;

        const double position = static_cast<double>(_loop) * _duration + _time;
        MoveTo(isForwards ? position + seconds - waited : position - seconds, {_direction});
    }
    // Checked here and not in Complete, so that a caller can complete a tween and restart it in one go.
    if (_isComplete && autoKill && !_isPlaying) Kill();
}

void Timeline::MoveTo(double position, Travel travel) {
    if (!IsAlive()) return;
    const uint32_t moves = ++_moves;
    if (!travel.isJump && !std::exchange(_hasStarted, true)) onStart.Raise();
    if (WasInterrupted(moves)) return;
    if (!std::exchange(_hasBegun, true)) Begin();

    const bool isForwards = travel.direction == Direction::Forwards;
    const bool arrives = isForwards ? position >= TotalDuration() - kTolerance : position <= kTolerance;
    position = !arrives ? std::clamp(position, 0.0, TotalDuration()) : isForwards ? TotalDuration() : 0;
    // A playhead exactly between two loops belongs to the one that it has just played.
    const double played = _duration > 0 ? position / _duration : 0;
    const double target = isForwards ? std::ceil(played - kTolerance) - 1 : std::floor(played + kTolerance);
    const auto loop = static_cast<int64_t>(std::clamp(target, 0.0, loops == kEndless ? played : loops - 1.0));

    while (isForwards ? _loop < loop : _loop > loop) {
        MoveInLoop(isForwards ? _duration : 0, travel);
        if (WasInterrupted(moves)) return;
        EnterLoop(_loop + (isForwards ? 1 : -1), travel);
    }

    // Settled before the last callbacks, which may ask whether the tween still plays, or play it again.
    const bool completes = isForwards && arrives && !_isComplete;
    _isComplete = isForwards && arrives;
    if (arrives) _isPlaying = false;
    const double time = std::clamp(position - static_cast<double>(_loop) * _duration, 0.0, _duration);
    MoveInLoop(arrives && isForwards ? _duration : time, travel);
    if (completes && !travel.isJump && !WasInterrupted(moves)) onComplete.Raise();
}

void Timeline::Prepare() {
    if (!std::exchange(_isPrepared, true)) ShowGivenStart();
}

void Timeline::ShowInLoop(double time, Travel travel) {
    if (loopType == LoopType::Incremental) travel.increments = travel.increments * loops + static_cast<int>(_loop);
    if (loopType == LoopType::Yoyo && _loop % 2 == 1) {
        time = _duration - time;
        travel.direction = Opposite(travel.direction);
    }
    Show(time, travel);
}

void Timeline::MoveInLoop(double time, Travel travel) {
    const uint32_t moves = _moves;
    const double edge = travel.direction == Direction::Forwards ? _duration : 0;
    const bool reachesEdge = time == edge && (_time != edge || _duration == 0);
    _time = time;
    ShowInLoop(time, travel);
    if (travel.isJump) return;
    if (!WasInterrupted(moves)) onUpdate.Raise();
    if (!WasInterrupted(moves) && reachesEdge) onStepComplete.Raise();
}

void Timeline::EnterLoop(int64_t loop, Travel travel) {
    _loop = loop;
    _time = travel.direction == Direction::Forwards ? 0 : _duration;
    // A yo-yo turns round where it stands; any other loop jumps back to its other end.
    if (loopType != LoopType::Yoyo) ShowInLoop(_time, {Opposite(travel.direction), true, travel.increments});
}

}  // namespace host
