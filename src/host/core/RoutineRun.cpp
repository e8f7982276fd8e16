#include "host/core/RoutineRun.h"

#include "host/core/Error.h"
#include "host/core/Time.h"

namespace host {
namespace {

RoutineRun* s_current = nullptr;

}  // namespace

RoutineRun::RoutineRun(Routine routine, const Object& owner, const Object& scope)
    : _routine(std::move(routine)), _owner(owner), _scope(scope), _innermost(_routine.GetHandle()) {}

RoutineRun& RoutineRun::Current() {
    return *s_current;
}

void RoutineRun::Resume() {
    const auto keepAlive = shared_from_this();
    RoutineRun* const outer = std::exchange(s_current, this);
    _wait = nullptr;
    _isExecuting = true;
    _innermost.resume();
    _isExecuting = false;
    s_current = outer;

    if (_routine.GetHandle().done()) {
        Finish();
    } else if (!IsRunning()) {
        Stop();
    }
}

void RoutineRun::ResumeIfDue(RoutinePhase phase) {
    if (!IsRunning() || !_wait || _wait->Phase() != phase) return;
    if (phase == RoutinePhase::Frame && _waitFrame == Time::FrameCount()) return;

    // A wait's condition is the routine's own code: it may fail, or stop the routine.
    bool isOver = false;
    _isExecuting = true;
    try {
        isOver = _wait->IsOver();
    } catch (const std::exception&) {
        Report(std::current_exception());
        _state = State::Stopped;
    }
    _isExecuting = false;
    if (isOver && IsRunning()) Resume();
}

void RoutineRun::Suspend(std::coroutine_handle<> coroutine, Wait& wait) {
    _innermost = coroutine;
    _wait = &wait;
    _waitFrame = Time::FrameCount();
}

void RoutineRun::Stop() {
    if (_state == State::Running) _state = State::Stopped;
    if (_isExecuting) return;
    _wait = nullptr;
    _routine = {};
}

void RoutineRun::AddWaiter(RoutineRun& waiter) {
    _waiters.push_back(waiter.weak_from_this());
}

void RoutineRun::RaiseUnlessSucceeded() {
    if (_error) std::rethrow_exception(_error);
    if (_state != State::Finished) throw Cancelled();
}

void RoutineRun::Finish() {
    _state = State::Finished;
    _error = _routine.GetHandle().promise().error;
    _routine = {};

    bool wasAwaited = false;
    for (const auto& entry : std::exchange(_waiters, {})) {
        const auto waiter = entry.lock();
        if (!waiter || !waiter->IsRunning()) continue;
        wasAwaited = true;
        waiter->Resume();
    }
    if (_error && !wasAwaited) Report(_error);
}

void RoutineRun::Report(const std::exception_ptr& error) const {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        // Ending because an awaited task was stopped is no failure.
    } catch (const std::exception& caught) {
        ReportCaughtError(_owner ? _owner->Label() : "a routine whose owner is gone", caught);
    }
}

}  // namespace host
