/*
 * Runs coroutines on an actor and reads from a shared trace when they resumed, ended or were
 * freed. The helpers are small routines with different waits; the tests start them through the
 * actor or as tasks, advance frames and compare the trace. Stopping, deactivating, destroying and
 * cancelling are tried in turn, along with the way a result or an error reaches whoever awaits it.
 * A frame lasts a sixtieth of a second, which the frame counts rely on.
 */
#include "host/core/ScopeExit.h"
#include "support/HostTest.h"

using namespace host;
using testing::ElementsAre;

namespace {

struct Actor : Component {};

class RoutineTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        actor = SceneObject::Create("Stage").AddComponent<Actor>();
    }

    Routine CountFrames() {
        // The loop never ends, so this runs only when the suspended coroutine is destroyed;
        // "freed" in the trace proves that it was.
        const ScopeExit noteEnd([this] { trace.emplace_back("freed"); });
        for (;; ++frames) co_await NextFrame();
    }

    template <class Waiting>
    Routine NoteAfter(Waiting wait, std::string note) {
        co_await wait;
        trace.push_back(note);
    }

    // The callable is taken by value and so lives in the coroutine's own frame. The last note
    // appears only if the routine is resumed after the call.
    Routine CallBetweenWaits(std::function<void()> call) {
        co_await NextFrame();
        call();
        trace.emplace_back("after the call");
        co_await NextFrame();
        trace.emplace_back("after the next wait");
    }

    static Task<int> Answer(int answer) {
        // Waiting before it fails or answers makes sure that the outcome arrives after the task
        // was handed over.
        co_await Seconds(0.1f);
        if (answer < 0) throw Error("no answer");
        co_return answer;
    }

    template <class Awaitable>
    Routine NoteAnswer(Awaitable answer) {
        try {
            const int value = co_await answer;
            trace.push_back(std::to_string(value));
        } catch (const Error& error) {
            trace.emplace_back(error.what());
        }
    }

    Ref<Actor> actor;
    std::vector<std::string> trace;
    int frames = 0;
};

TEST_F(RoutineTest, WaitsEndAtTheirPointOfTheFrame) {
    actor->StartRoutine(NoteAfter(EndOfFrame(), "end"));
    actor->StartRoutine(NoteAfter(NextFrame(), "frame"));
    actor->StartRoutine(NoteAfter(NextPhysicsStep(), "physics"));
    // The waits were started in the reverse of the expected order, so the trace can only reflect
    // the order within the frame.
    engine->RunFrame(Time::kPhysicsStep);
    EXPECT_THAT(trace, ElementsAre("physics", "frame", "end"));
}

TEST_F(RoutineTest, OnlyGameSecondsFollowTheTimeScale) {
    Time::SetScale(0.5f);
    actor->StartRoutine(NoteAfter(Seconds(0.5f), "game"));
    actor->StartRoutine(NoteAfter(RealSeconds(0.5f), "real"));
    // Half a second is 30 frames. At scale 0.5 the game clock needs 60, so each note is checked
    // one frame early and again on time.
    RunFrames(29);
    EXPECT_THAT(trace, ElementsAre());
    RunFrames(1);
    EXPECT_THAT(trace, ElementsAre("real"));
    RunFrames(29);
    EXPECT_THAT(trace, ElementsAre("real"));
    RunFrames(1);
    EXPECT_THAT(trace, ElementsAre("real", "game"));
}

TEST_F(RoutineTest, UntilWaitsForItsConditionAndReportsItsFailure) {
    bool isOpen = false;
    auto opened = [&] { return isOpen; };
    // While isOpen is false the right side is not evaluated. Once it is true, the empty reference
    // throws; the single error shows that the condition is not tried again.
    auto broken = [&] { return isOpen && Ref<Actor>()->IsRunning(); };
    actor->StartRoutine(NoteAfter(Until(opened), "opened"));
    const RoutineHandle failing = actor->StartRoutine(NoteAfter(Until(broken), "broken"));
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre());
    isOpen = true;
    RunFrames(3);
    EXPECT_THAT(trace, ElementsAre("opened"));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(TakeCaughtErrors(), 1);
}

TEST_F(RoutineTest, SurvivesDisablingButNotDeactivation) {
    const RoutineHandle handle = actor->StartRoutine(CountFrames());
    actor->SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(frames, 3);

    // Activating the object again does not bring the routine back: the count stays at 3.
    actor->GetObject().SetActive(false);
    actor->GetObject().SetActive(true);
    EXPECT_FALSE(handle.IsRunning());
    RunFrames(3);
    EXPECT_EQ(frames, 3);
    EXPECT_THAT(trace, ElementsAre("freed"));
}

TEST_F(RoutineTest, TaskRunsOnAnInactiveOwnerAndEndsWithIt) {
    actor->GetObject().SetActive(false);
    EXPECT_FALSE(actor->StartRoutine(CountFrames()).IsRunning());
    StartTask(*actor, CountFrames());
    RunFrames(2);
    actor->GetObject().Destroy();
    RunFrames(5);
    // Destroy takes effect later in the next frame, so the task still counts once more after the
    // first two. The refused routine never ran, which is why "freed" appears only once.
    EXPECT_EQ(frames, 3);
    EXPECT_THAT(trace, ElementsAre("freed"));
    EXPECT_EQ(Routines::Count(), 0u);
}

TEST_F(RoutineTest, StoppedFromInsideItselfRunsOnToItsNextWait) {
    RoutineHandle handle;
    // DestroyNow must stay last, as it takes the actor that the other ways need. In each case the
    // running code goes on to its next wait and is not resumed from there.
    const std::function<void()> ways[] = {
        [&] { handle.Stop(); },
        [&] { actor->StopAllRoutines(); },
        [&] { actor->RestartRoutine(handle, NoteAfter(Seconds(99), "replacement")); },
        [&] { actor->GetObject().DestroyNow(); },
    };
    for (const auto& stop : ways) {
        trace.clear();
        handle = actor->StartRoutine(CallBetweenWaits(stop));
        RunFrames(3);
        EXPECT_THAT(trace, ElementsAre("after the call"));
    }
}

TEST_F(RoutineTest, AwaitedTasksGiveTheirResultOrError) {
    actor->StartRoutine(NoteAnswer(Answer(1)));
    actor->StartRoutine(NoteAnswer(Answer(-1)));
    actor->StartRoutine(NoteAnswer(StartTask(*actor, Answer(2))));
    actor->StartRoutine(NoteAnswer(StartTask(*actor, Answer(-1))));
    // Six frames make up the 0.1 s that Answer waits. A task awaited directly and one that was
    // started first give the same outcomes.
    RunFrames(6);
    EXPECT_THAT(trace, ElementsAre("1", "no answer", "2", "no answer"));
}

TEST_F(RoutineTest, FailureThatNobodyAwaitsIsLoggedWithTheOwnersPath) {
    // The returned future is dropped, so no waiter can receive the error and the log gets it.
    StartTask(*actor, Answer(-1));
    RunSeconds(0.2);
    EXPECT_EQ(TakeCaughtErrors(), 1);
    EXPECT_EQ(CountLogged(LogLevel::Error, "/Stage (Actor): no answer"), 1);
}

TEST_F(RoutineTest, CancellingATaskQuietlyEndsItsWaiter) {
    CancelSource source;
    const RoutineHandle waiter = actor->StartRoutine(NoteAnswer(StartTask(source, Answer(1))));
    source.Cancel();
    // Cancelling ends the tasks started so far, but the source can be used again: this one still
    // gives 2. The waiter noted neither a value nor an error.
    const Future<int> later = StartTask(source, Answer(2));
    RunSeconds(0.2);
    EXPECT_FALSE(waiter.IsRunning());
    EXPECT_THAT(trace, ElementsAre());
    EXPECT_EQ(later.GetResult(), 2);
}

}  // namespace
