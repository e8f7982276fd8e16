#pragma once

#include <memory>
#include <vector>

#include "host/core/Ref.h"
#include "host/core/Task.h"
#include "host/core/Wait.h"

namespace host {

// One started routine: its coroutine, whom it belongs to and what it waits for. Callers know it by a RoutineHandle.
class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    // It ends with `scope`; errors are reported in the name of `owner`.
    RoutineRun(Routine routine, const Object& owner, const Object& scope);

    // The run whose code is executing.
    static RoutineRun& Current();

    bool IsRunning() const { return _state == State::Running && _scope && _owner; }

    void Resume();
    void ResumeIfDue(RoutinePhase phase);
    void Suspend(std::coroutine_handle<> coroutine, Wait& wait);
    // Frees the coroutine, at once or, from inside its own call stack, at its next wait.
    void Stop();

    // The waiter goes on as soon as this run returns or fails, and takes over its error.
    void AddWaiter(RoutineRun& waiter);
    // Raises the run's error or, if it was stopped, quietly ends the caller as well.
    void RaiseUnlessSucceeded();

private:
    enum class State { Running, Finished, Stopped };
    struct Cancelled {};

    void Finish();
    void Report(const std::exception_ptr& error) const;

    Routine _routine;
    Ref<const Object> _owner;
    Ref<const Object> _scope;
    State _state = State::Running;
    bool _isExecuting = false;

    std::coroutine_handle<> _innermost;
    Wait* _wait = nullptr;  // Lives in the coroutine's frame.
    int64_t _waitFrame = 0;

    std::vector<std::weak_ptr<RoutineRun>> _waiters;
    std::exception_ptr _error;
};

}  // namespace host
