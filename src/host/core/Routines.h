#pragma once

#include <memory>
#include <optional>

#include "host/core/Object.h"
#include "host/core/Task.h"
#include "host/core/Wait.h"

namespace host {

class RoutineRun;

// Controls a started routine. Dropping the handle leaves the routine running.
//
// Another routine can `co_await` it. That gives the routine's error, if any; if it is stopped, the waiter ends too.
class RoutineHandle {
public:
    class Completion : public Wait {
    public:
        explicit Completion(std::shared_ptr<RoutineRun> run) : _run(std::move(run)) {}

        bool IsOver() override;
        bool await_ready() { return IsOver(); }
        void await_suspend(std::coroutine_handle<> coroutine);
        void await_resume() const;

    private:
        std::shared_ptr<RoutineRun> _run;
    };

    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    // Harmless if it has ended. Stopped from inside its own call stack, a routine runs on to its next wait.
    void Stop();

    Completion operator co_await() const { return Completion(_run); }

protected:
    std::shared_ptr<RoutineRun> _run;
};

// The handle of a started task that answers a value; awaiting it gives that value.
template <class T>
class Future : public RoutineHandle {
public:
    using Result = std::shared_ptr<std::optional<T>>;

    class Answer : public Completion {
    public:
        explicit Answer(const Future& future) : Completion(future._run), _result(future._result) {}

        T await_resume() const {
            Completion::await_resume();
            return **_result;
        }

    private:
        Result _result;
    };

    Future() = default;
    Future(RoutineHandle handle, Result result) : RoutineHandle(std::move(handle)), _result(std::move(result)) {}

    bool HasResult() const { return _result && _result->has_value(); }
    const T& GetResult() const { return _result->value(); }

    Answer operator co_await() const { return Answer(*this); }

private:
    Result _result;
};

// Keeps every started routine and resumes those whose wait is over.
class Routines {
public:
    // Runs the routine up to its first wait. It ends with `scope`; errors are reported in the name of `owner`.
    static RoutineHandle Start(Routine routine, const Object& owner, const Object& scope);
    static size_t Count();

    // For the frame loop.
    static void Resume(RoutinePhase phase);
    // Frees the routines that have ended, which must happen before their owners' memory goes.
    static void Sweep();
};

namespace detail {

template <class T>
Routine Deliver(Task<T> task, std::shared_ptr<std::optional<T>> result) {
    T value = co_await task;
    *result = std::move(value);
}

}  // namespace detail

// Runs a task at once up to its first wait. Unlike a component's routine it goes on while its owner is inactive, and
// ends only with it. A failure that nobody awaits goes to the log.
inline RoutineHandle StartTask(const Object& owner, Routine task) {
    return Routines::Start(std::move(task), owner, owner);
}

template <class T>
Future<T> StartTask(const Object& owner, Task<T> task) {
    auto result = std::make_shared<std::optional<T>>();
    return {StartTask(owner, detail::Deliver(std::move(task), result)), result};
}

}  // namespace host
