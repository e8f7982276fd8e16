/*
 * Pins down the conventions of the math helpers, such as handedness, rotation order, rounding and
 * answers for degenerate input, and the evenness of the random integers.
 */
#include "support/HostTest.h"

using namespace host;

namespace {

TEST(MathTest, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp));
    // Z turns right into up, X turns up into forward, and Y turns forward into right again;
    // another order would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight));
    EXPECT_THAT(LookRotation(kRight) * kRight, IsNear(-kForward));
}

TEST(MathTest, EulerAnglesGiveTheSameRotationBack) {
    EXPECT_THAT(EulerAngles(Euler(-30, 200, 10)), IsNear(Vec3(330, 200, 10)));
    // With X at 90 or -90, several sets of angles describe one rotation, so the rotations are
    // compared and not the angles.
    for (const Vec3& angles : {Vec3(90, 40, 25), Vec3(-90, 40, 25), Vec3(120, 0, 0), Vec3(0, 180, 180), Vec3()}) {
        EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.05f) << testing::PrintToString(angles);
    }
}

TEST(MathTest, DegenerateDirectionsGiveUsableAnswers) {
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
    // Opposite directions leave the axis of the turn open; only the result is fixed.
    EXPECT_THAT(FromToRotation(kUp, -kUp) * kUp, IsNear(-kUp));
    // Someone who turns right round stays upright.
    EXPECT_THAT(glm::abs(Slerp(kForward, -kForward, 0.5f)), IsNear(kRight));
    EXPECT_EQ(Normalized(Vec3(1e-6f)), Vec3());
}

TEST(MathTest, RoundsHalvesToEvenAndSaturates) {
    // Halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2; NaN gives 0.
    EXPECT_EQ(Vec4(RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5), RoundToInt(NAN)), Vec4(0, 2, -2, 0));
    EXPECT_EQ(RoundToInt(1e30), std::numeric_limits<int>::max());
}

TEST(RandomTest, IntegersCoverTheirRangeEvenly) {
    RandomGenerator generator(7);
    std::map<int, int> counts;
    for (int draw = 0; draw < 40000; ++draw) ++counts[generator.Integer(-1, 3)];
    // The upper bound is excluded, which leaves -1, 0, 1 and 2 with about 40000 / 4 draws each.
    // The fixed seed makes each run draw the same numbers.
    ASSERT_EQ(counts.size(), 4u);
    for (int number = -1; number < 3; ++number) EXPECT_NEAR(counts[number], 10000, 400);
}

}  // namespace
