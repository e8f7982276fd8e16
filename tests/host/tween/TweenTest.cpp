/*
 * Plays tweens and sequences on simulated time and compares the animated values and the order of
 * callbacks with figures worked out by hand. The fixture supplies a transform to own the tweens,
 * two floats to animate and a trace that callbacks and an awaiting routine write to. Most tests
 * build a tween, advance the engine by a fraction of its length and check where it stands. Because
 * tweens move only as frames run, each check depends on the time advanced before it.
 */
#include "host/tween/TransformTweens.h"
#include "support/HostTest.h"

using namespace host;
using testing::ElementsAre;

namespace {

class TweenTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        box = SceneObject::Create("Box").GetTransform();
    }

    // With linear easing the expected value is simply start + (end - start) * elapsed / seconds.
    Tween Linear(float& value, float end, float seconds) {
        return TweenField(*box, value, end, seconds).SetEase(Ease::Linear);
    }

    Tween::Callback Note(std::string note) {
        // The text is captured by copy because the callback runs long after this function has
        // returned.
        return [this, note] { trace.push_back(note); };
    }

    // The tween is taken by value so that the coroutine keeps its own copy while suspended. A
    // reference could dangle.
    Routine NoteAfter(Tween tween) {
        co_await tween;
        trace.emplace_back("awaited");
    }

    Ref<Transform> box;
    std::vector<std::string> trace;
    float a = 0;
    float b = 0;
};

TEST(EaseTest, CurvesAreContinuousAndPassThroughKnownPoints) {
    // The loop relies on InOutBounce being the last enumerator.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        float t = 0;
        while (t < 1) {
            // Samples 0.001 apart may differ by at most 0.03, so a jump between two pieces of a
            // curve shows up.
            ASSERT_NEAR(Eased(Ease(ease), t), Eased(Ease(ease), t + 0.001f), 0.03f) << EnumName(Ease(ease)) << " " << t;
            t += 0.001f;
        }
    }
    // By hand: 1 - 0.5^2 = 0.75, 4 * 0.25^3 = 0.0625 and 1 - cos(45°) = 0.2929. OutBack overshoots
    // its end by a tenth near 0.58.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Eased(Ease::InSine, 0.5f), 0.2929f, 1e-4f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
}

TEST_F(TweenTest, EasesOutFromTheValueItFindsAfterItsDelay) {
    const Tween tween = TweenField(*box, a, 20, 1).SetDelay(0.5f).OnComplete(*box, Note("complete"));
    StartTask(*box, NoteAfter(tween));
    RunSeconds(0.25);
    // Changed during the delay, so the tween must start from 10 and not from the 0 it was created
    // with.
    a = 10;
    RunSeconds(0.75);
    // One second in, half a second of it delay, the tween is halfway. Easing out gives 0.75 there:
    // 10 + 0.75 * 10 = 17.5.
    EXPECT_NEAR(a, 17.5f, 1e-3f);
    RunSeconds(0.5);
    EXPECT_EQ(a, 20);
    EXPECT_FALSE(tween.IsAlive());
    RunFrames();
    EXPECT_THAT(trace, ElementsAre("complete", "awaited"));
}

TEST_F(TweenTest, LoopsByTheirTypeAndCount) {
    // Values after 2.25 seconds of one-second loops from 0 to 10. Zero loops still plays once.
    // Three restarts are a quarter into the third, at 2.5. Two yoyo loops are back at 0.
    // Incremental has gained 10 in each finished loop: 20 + 2.5.
    const struct {
        int loops;
        LoopType type;
        float expected;
        size_t steps;
    } cases[] = {{0, LoopType::Restart, 10, 1},
                 {3, LoopType::Restart, 2.5f, 2},
                 {2, LoopType::Yoyo, 0, 2},
                 {-1, LoopType::Yoyo, 2.5f, 2},
                 {-1, LoopType::Incremental, 22.5f, 2}};
    for (const auto& [loops, type, expected, steps] : cases) {
        for (const bool inSequence : {false, true}) {
            a = 0;
            trace.clear();
            const Tween tween = inSequence ? Sequence(*box).Append(Linear(a, 10, 1)) : Linear(a, 10, 1);
            tween.SetLoops(loops, type).OnStepComplete(*box, Note("step"));
            RunSeconds(2.25);
            EXPECT_NEAR(a, expected, 1e-2f) << loops << " " << EnumName(type) << " " << inSequence;
            EXPECT_EQ(trace.size(), steps);
            // The endless cases would otherwise go on writing to the same float during the next
            // case.
            tween.Kill();
        }
    }
}

TEST_F(TweenTest, OnlyRealTimeTweensMoveWhileTheGameStandsStill) {
    Time::SetScale(0);
    Linear(a, 1, 1);
    Linear(b, 1, 1).InRealTime().SetTimeScale(2);
    DelayedCall(*box, 0.1f, Note("game"));
    DelayedCall(*box, 0.1f, Note("real")).InRealTime();
    RunSeconds(0.25);
    EXPECT_EQ(a, 0);
    // A quarter of a second of real time at double speed covers half of the tween.
    EXPECT_NEAR(b, 0.5f, 1e-3f);
    EXPECT_THAT(trace, ElementsAre("real"));
}

TEST_F(TweenTest, JoinStartsWithTheItemAddedJustBefore) {
    float c = 0;
    const Sequence sequence =
        Sequence(*box).Append(Linear(a, 1, 1)).Insert(0.4f, Linear(b, 1, 1)).Join(Linear(c, 1, 1));
    sequence.AppendCallback(Note("end")).Append(Linear(a, 3, 1));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.4f);
    RunSeconds(0.9);
    EXPECT_THAT(Vec3(a, b, c), IsNear(Vec3(0.9f, 0.5f, 0.5f)));
    RunSeconds(1);
    // At 1.9 seconds the appended tween is halfway from 1 to 3.
    EXPECT_THAT(Vec3(a, b, c), IsNear(Vec3(2, 1, 1)));
    EXPECT_THAT(trace, ElementsAre("end"));
}

TEST_F(TweenTest, SequencePlaysBackwardsAndForwardsAgain) {
    const Sequence sequence(*box);
    sequence.Append(Linear(a, 1, 1)).AppendCallback(Note("middle")).Append(Linear(a, 5, 1));
    sequence.Join(TweenField(*box, b, 4, 1).From(2).SetEase(Ease::Linear));
    // Without this the sequence would be gone once completed and could not be played backwards or
    // restarted.
    sequence.SetAutoKill(false).OnStepComplete(*box, Note("turn"));

    sequence.Complete();
    EXPECT_EQ(Vec2(a, b), Vec2(5, 4));
    // Complete jumps to the end without calling the callbacks it passes.
    EXPECT_THAT(trace, ElementsAre());

    sequence.PlayBackwards();
    RunSeconds(0.5);
    // Now at 1.5 of 2 seconds: halfway through the second pair, from 1 to 5 and from 2 to 4.
    EXPECT_THAT(Vec2(a, b), IsNear(Vec2(3, 3)));
    RunSeconds(1);
    EXPECT_THAT(Vec2(a, b), IsNear(Vec2(0.5f, 2)));
    RunSeconds(1);
    EXPECT_EQ(Vec2(a, b), Vec2(0, 2));
    EXPECT_FALSE(sequence.IsPlaying());

    sequence.Restart();
    RunSeconds(2);
    EXPECT_EQ(Vec2(a, b), Vec2(5, 4));
    EXPECT_THAT(trace, ElementsAre("middle", "turn", "middle", "turn"));
}

TEST_F(TweenTest, GivenStartShowsBeforeItsTurn) {
    a = 7;
    Sequence(*box).Insert(1, TweenField(*box, a, 7, 1).From(0)).Restart();
    // The given start is applied before any frame has run, although the tween's turn comes a
    // second later.
    EXPECT_EQ(a, 0);
}

TEST_F(TweenTest, LoopingSequenceCallsBackOnceALoopEvenInOneLongFrame) {
    Sequence(*box).AppendCallback(Note("tick")).AppendInterval(0.05f).SetLoops(-1);
    engine->RunFrame(0.22);
    // Loops begin at 0, 0.05, 0.10, 0.15 and 0.20, all within the one frame.
    EXPECT_EQ(trace.size(), 5u);
}

TEST_F(TweenTest, EndsWithItsOwnerEvenInTheMiddleOfAStep) {
    CancelSource listener;
    const CancelSource survivor;
    TweenField(survivor, b, 1, 0.1f).OnComplete(listener, Note("dead listener"));
    // The tween belongs to the survivor and still brings b to 1. Just its callback, tied to the
    // cancelled listener, stays silent.
    listener.Cancel();

    const Sequence sequence(*box);
    // Destroying the owner stops the sequence within the same step: the next callback, the tween
    // and the completion are all skipped. The awaiting routine is resumed all the same, or it
    // would hang for good.
    sequence.AppendCallback([this] { box->GetObject().DestroyNow(); }).AppendCallback(Note("too late"));
    sequence.Append(Linear(a, 1, 1)).OnComplete(survivor, Note("complete"));
    StartTask(survivor, NoteAfter(sequence));
    RunSeconds(2);
    EXPECT_EQ(Vec2(a, b), Vec2(0, 1));
    EXPECT_THAT(trace, ElementsAre("awaited"));
    EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(TweenTest, CallbackMayRestartItsTweenOrFail) {
    Tween tween;
    // Assigned after its declaration because the callback captures the variable by reference and
    // restarts it.
    tween = DelayedCall(*box, 0.5f, [&] {
        trace.emplace_back("again");
        // Two calls restart the tween and the third throws. The engine catches the error and the
        // tween ends.
        if (trace.size() == 3) throw Error("enough");
        tween.Restart();
    });
    RunSeconds(3);
    EXPECT_EQ(trace.size(), 3u);
    EXPECT_EQ(TakeCaughtErrors(), 1);
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, WholeNumbersStayExactWhenLarge) {
    // Floats of this size lie 128 apart, so interpolating in float could not land on the exact
    // end.
    int cash = 2'000'000'000;
    TweenField(*box, cash, 2'000'000'001, 0.1f);
    RunSeconds(0.1);
    EXPECT_EQ(cash, 2'000'000'001);
}

TEST_F(TweenTest, RotationTakesTheShortWayUnlessToldToTurnInFull) {
    // From 0 to 270 the short way is -90, halfway -45 or 315. The full turn is at 135 by then.
    for (const auto& [mode, halfway] : {std::pair{RotateMode::Shortest, 315.0f}, {RotateMode::Beyond360, 135.0f}}) {
        box->SetRotation({});
        const Tween tween = TweenEulerAngles(*box, {0, 270, 0}, 1, Space::Local, mode).SetEase(Ease::Linear);
        RunSeconds(0.5);
        EXPECT_NEAR(box->EulerAngles().y, halfway, 0.01f);
        tween.Kill();
    }
}

TEST_F(TweenTest, PunchAndJumpPeakInTheMiddleAndSettle) {
    box->SetLocalScale(Vec3(2));
    TweenPunchScale(*box, Vec3(1), 1, 1);
    TweenJump(*box, {4, 0, 0}, 3, 1, 1);
    RunSeconds(0.5);
    EXPECT_THAT(box->LocalScale(), IsNear(Vec3(3)));
    EXPECT_THAT(box->Position(), IsNear(Vec3(2, 3, 0)));
    RunSeconds(0.5);
    EXPECT_THAT(box->LocalScale(), IsNear(Vec3(2)));
    EXPECT_THAT(box->Position(), IsNear(Vec3(4, 0, 0)));
}

TEST_F(TweenTest, PathsAreFollowedAtAnEvenSpeed) {
    const struct {
        PathType type;
        std::vector<Vec3> points;
        Vec3 halfway;
    } cases[] = {{PathType::Linear, {{1, 0, 0}, {1, 3, 0}, {4, 3, 0}, {4, 0, 0}}, {2, 3, 0}},
                 {PathType::CatmullRom, {{2, 2, 0}, {4, 0, 0}}, {2, 2, 0}},
                 {PathType::CubicBezier, {{4, 0, 0}, {0, 4, 0}, {4, 4, 0}}, {2, 3, 0}}};
    for (const auto& [type, points, halfway] : cases) {
        box->SetPosition({});
        TweenPath(*box, points, 1, type).SetEase(Ease::Linear);
        RunSeconds(0.5);
        EXPECT_THAT(box->Position(), IsNear(halfway)) << EnumName(type);
        RunSeconds(0.5);
        EXPECT_THAT(box->Position(), IsNear(Vec3(4, 0, 0)));
    }
}

}  // namespace
