/*
 * Checks the order in which a state machine calls its states. The fixture is itself a state whose
 * callbacks append to a trace, so one list shows how they interleave with the change event. The
 * last test uses a second machine as a state of the first.
 */
#include "kivro/core/StateMachine.h"

#include "support/HostTest.h"

using Kivro::StateMachine;
using testing::ElementsAre;

namespace {

enum class Mode { Idle, Fishing, Unknown };
enum class Stage { Cast, Reel };

class StateMachineTest : public testing::Test, public Kivro::IStateMachine {
protected:
    void Init() override { trace.emplace_back("init"); }
    void OnStart() override { trace.emplace_back("start"); }
    void OnUpdate() override { trace.emplace_back("update"); }
    void OnStop() override { trace.emplace_back("stop"); }

    StateMachine<Mode> machine;
    std::vector<std::string> trace;
};

TEST_F(StateMachineTest, ChangingToTheCurrentStateStopsAndStartsItAgain) {
    const host::CancelSource owner;
    machine.OnStateChanged.Add(owner, [this] { trace.push_back(machine.ToString()); });
    machine.AddState(Mode::Idle, *this);
    // No state has been entered yet, so this leaves no update in the trace.
    machine.Update();
    machine.ChangeState(Mode::Idle);
    // Nothing came before the first change, yet the previous state reads as Idle.
    EXPECT_EQ(machine.PreviousState(), Mode::Idle);
    machine.Update();
    machine.ChangeState(Mode::Idle);
    EXPECT_THAT(trace, ElementsAre("init", "start", "Idle", "update", "stop", "start", "Idle"));
}

TEST_F(StateMachineTest, UnknownLabelFailsAfterTheStop) {
    machine.AddState(Mode::Idle, *this);
    machine.ChangeState(Mode::Idle);
    // Adding the label again while it is current does not cost the running state its stop, which
    // is still in the trace.
    machine.AddState(Mode::Idle);
    EXPECT_THROW(machine.ChangeState(Mode::Unknown), host::Error);
    // The failed change has stopped the old state but leaves its label as the current one.
    EXPECT_EQ(machine.CurrentState(), Mode::Idle);
    EXPECT_THAT(trace, ElementsAre("init", "start", "stop"));
}

TEST_F(StateMachineTest, NestedMachineIsEnteredAtItsStartLabelEachTime) {
    StateMachine<Stage> stages;
    // The outer machine's update is passed on to this one, which moves from Cast to Reel.
    stages.AddState(Stage::Cast, {}, [&] { stages.ChangeState(Stage::Reel); });
    stages.AddState(Stage::Reel);
    machine.AddState(Mode::Idle);
    machine.AddState(Mode::Fishing, stages, Stage::Cast);

    machine.ChangeState(Mode::Fishing);
    machine.Update();
    machine.ChangeState(Mode::Idle);
    // Leaving Fishing keeps the inner machine at Reel; it is the next entry that puts it back to
    // Cast.
    EXPECT_EQ(stages.CurrentState(), Stage::Reel);
    machine.ChangeState(Mode::Fishing);
    EXPECT_EQ(stages.CurrentState(), Stage::Cast);
}

}  // namespace
