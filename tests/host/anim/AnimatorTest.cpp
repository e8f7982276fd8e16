/*
 * Spawns a figure with an Animator, lets time pass and compares where its hips or hand end up with
 * values worked out by hand. SetUp adds three clips with known hip positions to the loaded model;
 * Animate then writes a controller as content, spawns the figure that uses it and remembers its
 * hips. XAfter reads those hips, so Animate has to come before it. The later tests judge by state
 * names, counted events, the hand's position or error messages instead.
 */
#include "host/anim/Animator.h"

#include "host/anim/IkChain.h"
#include "support/HostTest.h"

using namespace host;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Gives controller events something to call: Describe publishes Count under the name that their
// "call" entries use.
struct StepCounter : Component {
    void Describe(Fields& field) override { field.Action("Count", this, &StepCounter::Count); }
    void Count() { ++steps; }

    int steps = 0;
};

// The callbacks are const, so the tally lives in the animator's parameters In and Out, which the
// controller that uses this behaviour declares.
struct CountVisits : StateBehaviour {
    void OnStateEnter(Animator& animator) const override { animator.SetFloat("In", animator.GetFloat("In") + 1); }
    void OnStateExit(Animator& animator) const override { animator.SetFloat("Out", animator.GetFloat("Out") + 1); }
};

// The angler's model, with its clips replaced by ones that slide its hips along x in a way that is easy to predict.
class AnimatorTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Types::Register<StepCounter, CountVisits>();
        // Makes a clip with a single curve of two keys, at 0 and at the clip's end. Ramp thus
        // stands at x = 0.25 after 0.25 s, while Ten stays at 10 throughout.
        const auto slide = [](const char* name, float length, float from, float to) {
            return ModelClip{name,
                             length,
                             {{"Hips", NodeProperty::Position, {0, length}, {Vec4(from, 0, 0, 0), Vec4(to, 0, 0, 0)}}}};
        };
        // The fixture holds on to the model so that the figure's own load of the same path finds
        // this changed one, even after UnloadUnused.
        model = Assets::Load<Model>("models/angler.glb");
        model->clips.insert(model->clips.begin(),
                            {slide("Zero", 1, 0, 0), slide("Ten", 3, 10, 10), slide("Ramp", 1, 0, 1)});
    }

    Animator& Animate(const std::string& controller) {
        WriteContent("controller.yaml", controller);
        const SceneObject& figure = Spawn(R"(
            template: models/angler.glb
            components:
              Animator: {model: models/angler.glb, controller: controller.yaml}
              StepCounter:
              IkChain: {bones: ["**/UpperArmL", "**/ForearmL", "**/HandL"], target: Goal}
            children: [{name: Goal}])");
        hips = figure.GetTransform().Find("Hips");
        return *figure.GetComponent<Animator>();
    }

    float XAfter(double seconds) {
        RunSeconds(seconds);
        return hips->LocalPosition().x;
    }

    std::shared_ptr<Model> model;
    Ref<Transform> hips;
};

TEST_F(AnimatorTest, StateLoopsOrHoldsItsLastPose) {
    Animator& animator = Animate("states: [{name: Ramp}, {name: Once, motion: Ramp, loop: false, speed: 2}]");
    // Ramp lasts 1 s and loops, so 1.25 s is a quarter of the way into its second round.
    EXPECT_NEAR(XAfter(1.25), 0.25f, 1e-3f);
    animator.Play("Once");
    // At speed 2, a quarter of a second covers half of the clip. One second more would lead to 2.5
    // s, past the end, where the last pose of x = 1 is held.
    EXPECT_NEAR(XAfter(0.25), 0.5f, 1e-3f);
    EXPECT_EQ(XAfter(1), 1);

    // Going inactive forgets the state Once; the animator starts again in the first state listed.
    animator.GetObject().SetActive(false);
    animator.GetObject().SetActive(true);
    EXPECT_EQ(animator.CurrentState(), "Ramp");
    EXPECT_THROW(animator.Play("Nothing"), Error);
}

TEST_F(AnimatorTest, BlendWeighsItsClipsAndKeepsThemInStep) {
    Animator& animator = Animate(R"(
        parameters: [Mix, Outer]
        states:
          - name: Move
            motion: {blend: Outer, between: {0: {blend: Mix, between: {0: Ramp, 1: Ten}}, 1: Zero}})");
    // Ramp lasts 1 s and Ten 3 s, so equal weights give a round of 0.5 * 1 + 0.5 * 3 = 2 s. Both
    // clips are then halfway after 1 s, with Ramp at 0.5 and Ten at 10. Outer is still 0, which
    // leaves Zero out.
    animator.SetFloat("Mix", 0.5f);
    EXPECT_NEAR(XAfter(1), 0.5f * 0.5f + 0.5f * 10, 1e-3f);  // Halfway through a blend that lasts 2 s.
    // 7 lies beyond the last point of the blend and counts as 1, so the inner blend is Ten alone.
    // Outer then leaves it a quarter: 0.25 * 10 = 2.5.
    animator.SetFloat("Mix", 7);
    animator.SetFloat("Outer", 0.75f);
    EXPECT_NEAR(XAfter(0.1), 2.5f, 1e-3f);
}

TEST_F(AnimatorTest, InterruptedFadeGoesOnFromThePoseOnShow) {
    Animator& animator = Animate("states: [{name: Zero}, {name: Ten}]");
    animator.CrossFade("Ten", 1);
    EXPECT_NEAR(XAfter(0.5), 5, 1e-2f);
    // The second fade starts from the mixed pose at 5, not from Ten's 10, so its halfway point is
    // 2.5. The last wait outlasts the remaining 0.5 s, hence exactly 0.
    animator.CrossFade("Zero", 1);
    EXPECT_NEAR(XAfter(0.5), 2.5f, 1e-2f);
    EXPECT_EQ(XAfter(0.6), 0);
}

TEST_F(AnimatorTest, TransitionsFollowConditionsTriggersAndExitTimes) {
    Animator& animator = Animate(R"(
        parameters: [Pose, Busy, In, Out]
        triggers: [Go]
        states:
          - {name: Zero, transitions: [{to: Ten, when: [Pose == 3, not Busy]}]}
          - {name: Ten}
          - {name: Ramp, loop: false, behaviours: [CountVisits], transitions: [{to: Zero, exitTime: 1}]}
        anyState: [{to: Ramp, when: [Go]}])");
    const auto stateAfter = [&](double seconds) {
        RunSeconds(seconds);
        return animator.CurrentState();
    };
    animator.SetInteger("Pose", 3);
    animator.SetBool("Busy", true);
    EXPECT_EQ(stateAfter(0.1), "Zero");
    animator.SetBool("Busy", false);
    EXPECT_EQ(stateAfter(0.1), "Ten");

    // Pose has to leave 3 first, or Zero would pass straight on to Ten once Ramp has ended.
    animator.SetInteger("Pose", 0);
    animator.SetTrigger("Go");
    // Ramp is 1 s long and leaves at exitTime 1, its end: 0.9 s is still inside it, 1.4 s is past
    // it.
    EXPECT_EQ(stateAfter(0.9), "Ramp");
    EXPECT_EQ(stateAfter(0.5), "Zero");
    // A single entry also shows that Go was used up by the transition it caused; otherwise
    // anyState would lead into Ramp again.
    EXPECT_EQ(Vec2(animator.GetFloat("In"), animator.GetFloat("Out")), Vec2(1, 1));
}

TEST_F(AnimatorTest, EventsFireOnceEachTimeTheStrongestClipPassesThem) {
    Animator& animator = Animate(R"(
        parameters: [Mix]
        states: [{name: Move, motion: {blend: Mix, between: {0: Ramp, 1: Zero}}}]
        events:
          Ramp: [{at: 0, call: Count}, {at: 0.5, call: Count}])");
    // A reference, so that it keeps showing the current count.
    const int& steps = animator.GetComponent<StepCounter>()->steps;
    // Ramp has weight 0.6 here and is the strongest clip. In 2.25 s it passes 0 at 0, 1 and 2 s
    // and 0.5 at 0.5 and 1.5 s, five events in all.
    animator.SetFloat("Mix", 0.4f);
    RunSeconds(2.25);
    EXPECT_EQ(steps, 5);
    // Zero now outweighs Ramp, 0.6 to 0.4, so Ramp's events stay silent although it still shapes
    // the pose.
    animator.SetFloat("Mix", 0.6f);
    RunSeconds(2);
    EXPECT_EQ(steps, 5);
}

TEST_F(AnimatorTest, HandReachesForItsTargetByTheWeight) {
    // Speed 0 freezes the pose, so the hand position measured once serves as the starting point
    // for each weight.
    const Animator& animator = Animate("states: [{name: RodIdle, speed: 0}]");
    const Transform& hand = *animator.GetTransform().Find("**/HandL");
    RunFrames();
    const Vec3 animated = hand.Position();
    const Vec3 goal = hand.Parent()->Parent()->Position() + Vec3(0.05f, -0.1f, 0.3f);
    // The goal must lie well away from the animated hand; with a tolerance of 0.01, nearly equal
    // points could not tell the weights apart.
    ASSERT_GT(glm::distance(animated, goal), 0.1f);
    animator.GetTransform().Find("Goal")->SetPosition(goal);

    for (const float weight : {1.0f, 0.5f, 0.0f}) {
        animator.GetComponent<IkChain>()->positionWeight = weight;
        RunFrames(3);
        EXPECT_THAT(hand.Position(), IsNear(Lerp(animated, goal, weight), 0.01f)) << weight;
    }
}

TEST_F(AnimatorTest, MistakesInAControllerNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"states:\n- {name: Zero, transitions: [{to: Nowhere, exitTime: 1}]}", "controller.yaml:2: there is no state"},
        {"states:\n- {name: Zero, transitions: [{to: Zero, when: [Typo]}]}",
         "controller.yaml:2: there is no parameter"},
        {"states: [{name: Moonwalk}]", "'model' has no clip 'Moonwalk'"},
    };
    for (const auto& [controller, message] : cases) {
        const auto animate = [this, &yaml = controller] { Animate(yaml); };
        EXPECT_THAT(animate, ThrowsMessage<ContentError>(HasSubstr(message)));
        // The cases share one file name, so whatever a failed case loaded has to go before the
        // next text is read.
        RunFrames();
        Assets::UnloadUnused();
    }
}

}  // namespace
