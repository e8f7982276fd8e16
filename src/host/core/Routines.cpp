#include "host/core/Routines.h"

#include <algorithm>
#include <vector>

#include "host/core/Immortal.h"
#include "host/core/RoutineRun.h"

namespace host {
namespace {

std::vector<std::shared_ptr<RoutineRun>>& Runs() {
    static Immortal<std::vector<std::shared_ptr<RoutineRun>>> runs;
    return *runs;
}

}  // namespace

bool RoutineHandle::Completion::IsOver() {
    return !_run || !_run->IsRunning();
}

void RoutineHandle::Completion::await_suspend(std::coroutine_handle<> coroutine) {
    Wait::await_suspend(coroutine);
    _run->AddWaiter(RoutineRun::Current());
}

void RoutineHandle::Completion::await_resume() const {
    if (_run) _run->RaiseUnlessSucceeded();
}

bool RoutineHandle::IsRunning() const {
    return _run && _run->IsRunning();
}

void RoutineHandle::Stop() {
    // The copy keeps the run alive in case this handle lives in the very frame that is freed.
    if (const auto run = _run) run->Stop();
}

RoutineHandle Routines::Start(Routine routine, const Object& owner, const Object& scope) {
    auto run = std::make_shared<RoutineRun>(std::move(routine), owner, scope);
    if (run->IsRunning()) {
        Runs().push_back(run);
        run->Resume();
    } else {
        run->Stop();
    }
    return RoutineHandle(std::move(run));
}

size_t Routines::Count() {
    return std::ranges::count_if(Runs(), [](const auto& run) { return run && run->IsRunning(); });
}

void Routines::Resume(RoutinePhase phase) {
    // By index, because routines start others; those wait for the next time round.
    auto& runs = Runs();
    for (size_t i = 0, count = runs.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        runs[i]->ResumeIfDue(phase);
    }
}

void Routines::Sweep() {
    // Freeing a frame runs the destructors of its locals, which may end or start other routines.
    auto& runs = Runs();
    for (bool again = true; again;) {
        again = false;
        // By index too: the list grows while it is walked.
        for (size_t i = 0; i < runs.size(); ++i) {  // NOLINT(modernize-loop-convert)
            if (runs[i]->IsRunning()) continue;
            std::exchange(runs[i], nullptr)->Stop();
            again = true;
        }
        std::erase(runs, nullptr);
    }
}

}  // namespace host
