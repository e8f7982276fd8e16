#pragma once

#include <coroutine>
#include <utility>

namespace host {

// The points of a frame at which waiting routines are looked at.
enum class RoutinePhase { PhysicsStep, Frame, EndOfFrame };

// Something that a routine can `co_await`. A wait in the Frame phase never ends in the frame in which it began.
class Wait {
public:
    explicit Wait(RoutinePhase phase = RoutinePhase::Frame) : _phase(phase) {}
    virtual ~Wait() = default;

    RoutinePhase Phase() const { return _phase; }
    // Asked once in each of its phases.
    virtual bool IsOver() { return true; }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> coroutine);
    void await_resume() const {}

private:
    RoutinePhase _phase;
};

class NextFrame : public Wait {};

// Ends after this frame has been drawn, before destroyed objects go.
class EndOfFrame : public Wait {
public:
    EndOfFrame() : Wait(RoutinePhase::EndOfFrame) {}
};

// Ends after the next physics step.
class NextPhysicsStep : public Wait {
public:
    NextPhysicsStep() : Wait(RoutinePhase::PhysicsStep) {}
};

// Waits this much game time, and at least one frame.
class Seconds : public Wait {
public:
    explicit Seconds(float seconds);
    bool IsOver() override;

private:
    double _end;
};

// Waits this much real time, and at least one frame.
class RealSeconds : public Wait {
public:
    explicit RealSeconds(float seconds);
    bool IsOver() override;

private:
    double _end;
};

// Waits until the condition holds, and not at all if it holds already.
template <class Condition>
class Until : public Wait {
public:
    // Only a named condition is taken: see the note on lambdas at Task.
    explicit Until(Condition& condition) : _condition(condition) {}

    bool IsOver() override { return static_cast<bool>(_condition()); }
    bool await_ready() { return IsOver(); }

private:
    Condition& _condition;
};

}  // namespace host
