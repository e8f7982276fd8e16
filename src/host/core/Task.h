#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace host {

namespace detail {

template <class T>
struct TaskResult {
    void return_value(T value) { result = std::move(value); }
    T Take() { return std::move(*result); }

    std::optional<T> result;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

// A coroutine that has not begun yet. Hand it to StartRoutine or StartTask, or `co_await` it from another one, which
// runs it as a part of that one and gives its result or its error.
//
// Coroutines take their arguments by value and are never lambdas. GCC 12 frees a capturing lambda twice when it stands
// inside a `co_await` expression, so name it first.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept { return finished.promise().caller; }
    };

    struct promise_type : detail::TaskResult<T> {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Task() {
        if (_handle) _handle.destroy();
    }

    Handle GetHandle() const { return _handle; }

    bool await_ready() const { return false; }
    Handle await_suspend(std::coroutine_handle<> caller) {
        _handle.promise().caller = caller;
        return _handle;
    }
    T await_resume() {
        if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
        return _handle.promise().Take();
    }

private:
    explicit Task(Handle handle) : _handle(handle) {}

    Handle _handle;
};

using Routine = Task<void>;

}  // namespace host
