#include "host/core/Wait.h"

#include "host/core/RoutineRun.h"
#include "host/core/Time.h"

namespace host {
namespace {

// Keeps rounding from costing a whole frame when a wait ends exactly on one.
constexpr double kTolerance = 1e-5;

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> coroutine) {
    RoutineRun::Current().Suspend(coroutine, *this);
}

Seconds::Seconds(float seconds) : _end(Time::Now() + seconds - kTolerance) {}

bool Seconds::IsOver() {
    return Time::Now() >= _end;
}

RealSeconds::RealSeconds(float seconds) : _end(Time::RealNow() + seconds - kTolerance) {}

bool RealSeconds::IsOver() {
    return Time::RealNow() >= _end;
}

}  // namespace host
