/*
 * Describes each clip as a function from phase, 0 at the start and 1 at the end, to a Stance:
 * where the feet, hands, hips, chest, head, face and rod are. Stances such as Breathing and Run
 * serve as a base that others alter, so the order of changes matters: WithRod, Presenting and
 * Hoisting overwrite hands and come last. The waves in looping clips make whole turns over one
 * phase, so the end meets the start. The table near the end pairs each function with a name and a
 * length in seconds.
 */
#include "assetgen/characters/Performances.h"

#include "assetgen/kit/Curve.h"
#include "assetgen/rods/RodMotion.h"

namespace assetgen {
namespace {

using Path = Curve<Vec3>;
using enum Hand::Space;

constexpr float kRunSeconds = 0.5f;
constexpr float kJumpSeconds = 0.7f;

float Cosine(float turns) {
    return Wave(turns + 0.25f);
}

// Rises from 0 to 1 and falls back again between two phases.
float Swell(float phase, float from, float to) {
    // Clamping holds it at 0 outside the two phases. From 0.2 to 0.6 it is 0.5 at phase 0.3 and 1
    // at 0.4.
    return 0.5f - 0.5f * Cosine(std::clamp((phase - from) / (to - from), 0.0f, 1.0f));
}

float Blink(float phase, float at) {
    // 1 is open; with `at` 0.55 the eyes are shut at 0.585 and open again by 0.62.
    return 1 - Swell(phase, at, at + 0.07f);
}

// The right half of the body is half a cycle behind the left.
float PhaseOf(Side side, float phase) {
    // Wrapped to stay below 1, which the table of keys in Run depends on.
    return glm::fract(phase + (side == kLeftSide ? 0 : 0.5f));
}

void SetBothHands(Stance& stance, Vec3 right, Hand::Space space = Carried) {
    for (Side side : kSides) stance.hands[side] = {On(side, right), space};
}

// On foot.

Stance Breathing(float phase) {
    const float breath = Wave(2 * phase);
    Stance stance{.shift = {0.018f * Wave(phase), -0.012f + 0.008f * breath, 0},
                  .hips = {0, 0, 2 * Wave(phase)},
                  .chest = {-2 * breath, 0, -3 * Wave(phase)},
                  .head = {-2 + 2 * Wave(2 * phase - 0.15f), 0, 2 * Wave(phase - 0.1f)},
                  .face = {.eyes = Blink(phase, 0.55f)}};
    SetBothHands(stance, {0.41f + 0.012f * Wave(2 * phase - 0.15f), 0.6f, 0.07f});
    return stance;
}

Stance Idle(float phase) {
    Stance stance = Breathing(phase);
    // Looks one way with a peak at 0.3, then the other way at 0.775, and is 0 at both ends.
    const float glance = Swell(phase, 0.05f, 0.55f) - Swell(phase, 0.55f, 1);
    stance.head.y = 16 * glance;
    stance.chest.y = 4 * glance;
    return stance;
}

// In every gait the left foot lands at phase 0.25 and the right at 0.75.
Stance Walk(float phase) {
    const float stride = Wave(phase);
    Stance stance{.shift = {0.02f * Cosine(phase), -0.025f + 0.025f * Cosine(2 * phase), 0},
                  .hips = {3, 8 * stride, 0},
                  .chest = {0, -15 * stride, 2 * Cosine(phase)},
                  .head = {-3 + 2 * Wave(2 * phase), 6 * stride, 0}};
    for (Side side : kSides) {
        const float own = PhaseOf(side, phase);
        const float lift = std::max(0.0f, Cosine(own));
        // A foot lands when `own` is 0.25: its reach is greatest and its lift is 0. From there to
        // 0.75 it slides back along the ground, then it swings forward and is highest, at 0.25,
        // when `own` is 0.
        stance.feet[side] = {On(side, {0.135f, 0.13f + 0.12f * lift, 0.24f * Wave(own)}), -16 * Wave(own) + 12 * lift};
        const float swing = -Wave(own - 0.04f);
        stance.hands[side] = {On(side, {0.39f, 0.63f + 0.04f * swing, 0.05f + 0.2f * swing})};
    }
    return stance;
}

// The stride's keys at -0.14, 1 and 1.11 repeat those at 0.86, 0 and 0.11, so the curve runs
// smoothly through the landing; a change to one has to be made to its twin.
Stance Run(float phase) {
    // One leg's cycle from the moment it lands, as (pitch, height, reach), with a key of overlap at each end.
    static const Path kStride{{-0.14f, {-30, 0.4f, 0.44f}}, {0, {-12, 0.14f, 0.26f}},     {0.11f, {4, 0.125f, -0.06f}},
                              {0.23f, {52, 0.22f, -0.38f}}, {0.42f, {105, 0.55f, -0.5f}}, {0.66f, {45, 0.44f, 0.06f}},
                              {0.86f, {-30, 0.4f, 0.44f}},  {1, {-12, 0.14f, 0.26f}},     {1.11f, {4, 0.125f, -0.06f}}};
    const float twist = Wave(phase + 0.1f);
    // Highest at phases 0.11 and 0.61, with both feet off the ground, and lowest at 0.36 and 0.86,
    // just after each landing.
    const float bounce = Cosine(2 * (phase - 0.11f));
    Stance stance{.shift = {0, 0.01f + 0.065f * bounce, 0.02f},
                  .hips = {14, 12 * twist, 0},
                  .chest = {6 - 3 * bounce, -28 * twist, 0},
                  .head = {-16 + 3 * Cosine(2 * (phase - 0.2f)), 13 * twist, 0},
                  .hatLift = 0.015f + 0.015f * Cosine(2 * (phase - 0.22f)),
                  .face = {.mouth = 1.3f, .scowl = 5}};
    for (Side side : kSides) {
        // The added 0.75 puts the left foot's landing key, 0, at phase 0.25.
        const Vec3 step = kStride(PhaseOf(side, phase + 0.75f));
        stance.feet[side] = {On(side, {0.13f, step.y, step.z}), step.x};
        const float swing = -Wave(PhaseOf(side, phase + 0.08f));
        // The squared term lifts the hand to 1.02 in front but leaves it at 0.8 behind.
        stance.hands[side] = {
            On(side, {0.39f - 0.06f * swing, 0.8f + 0.11f * swing + 0.11f * swing * swing, 0.06f + 0.32f * swing})};
    }
    return stance;
}

// The body has already left the ground when this starts, so it opens on the push and ends ready to land.
Stance Jump(float phase) {
    const float tuck = Curve<>{{0, 0}, {0.15f, 0}, {0.5f, 1}, {1, 0.35f}}(phase);
    Stance stance{.shift = {0, Curve<>{{0, -0.1f}, {0.15f, 0.04f}, {1, 0}}(phase), 0},
                  .hips = {Curve<>{{0, 14}, {0.2f, -6}, {0.6f, 8}, {1, 4}}(phase), 0, 0},
                  .head = {Curve<>{{0, 0}, {0.25f, -14}, {1, 6}}(phase), 0, 0},
                  .hatLift = Curve<>{{0.3f, 0}, {0.8f, 0.1f}, {1, 0.08f}}(phase),
                  .face = {.eyes = 1.15f, .mouth = 1.9f, .scowl = -6}};
    stance.feet = {Foot{{-0.16f, 0.12f + 0.3f * tuck, 0.26f * tuck}, 25 - 30 * tuck},
                   Foot{{0.16f, 0.12f + 0.24f * tuck, -0.28f * tuck}, 30 + 45 * tuck}};
    SetBothHands(stance, Path{{0, {0.42f, 0.68f, -0.18f}},
                              {0.14f, {0.55f, 0.98f, 0.3f}},
                              {0.35f, {0.64f, 1.4f, 0.14f}},
                              {0.7f, {0.76f, 1.16f, 0}},
                              {1, {0.72f, 1.28f, 0}}}(phase));
    return stance;
}

// In the water, whose surface is 1.3 m above the origin.

Stance SwimIdle(float phase) {
    Stance stance{.shift = {0, 0.2f + 0.03f * Wave(2 * phase), 0},
                  .hips = {10, 0, 2 * Wave(phase)},
                  .head = {-14, 8 * Wave(phase), 0},
                  .face = {.eyes = Blink(phase, 0.6f)}};
    SetBothHands(stance, {0.55f + 0.13f * Cosine(2 * phase), 1.27f, 0.3f + 0.13f * Wave(2 * phase)}, Steady);
    for (Side side : kSides) {
        // Doubling the phase before the half-cycle shift gives two kicks a loop and keeps the legs
        // opposed; doubled after it, both legs would kick together.
        const float kick = PhaseOf(side, 2 * phase);
        stance.feet[side] = {On(side, {0.17f, 0.46f + 0.1f * Cosine(kick), -0.05f + 0.16f * Wave(kick)}), 40};
    }
    return stance;
}

// A crawl with the head held high. The left hand enters the water at phase 0.25 and the right at 0.75.
Stance Swim(float phase) {
    const float roll = Wave(phase);
    // The pitches of the hips, chest and head add up to 4 degrees, so the face looks ahead while
    // the hips are tipped by 66.
    Stance stance{.shift = {0, 0.5f + 0.02f * Wave(2 * phase), -0.25f},
                  .hips = {66, 0, 0},
                  .chest = {-12, 20 * roll, 0},
                  .head = {-50, -8 * roll, -10 * roll},
                  .face = {.mouth = 1.3f, .scowl = 6}};
    for (Side side : kSides) {
        const float stroke = PhaseOf(side, phase);
        const float lift = Cosine(stroke + 0.03f);
        // Roughly, the hand is out of the water while it reaches forward, up to 1.58, and under
        // while it pulls back, down to 0.98.
        stance.hands[side] = {On(side, {0.5f + 0.12f * lift, 1.28f + 0.3f * lift, 0.16f + 0.44f * Wave(stroke)}),
                              Steady};
        const float kick = Wave(PhaseOf(side, 2 * phase));
        stance.feet[side] = {On(side, {0.13f, 1.08f + 0.17f * kick, -0.72f}), 135 + 20 * kick};
    }
    return stance;
}

// With a rod.

constexpr Vec3 kCarryHand{0.42f, 0.84f, 0.25f};
constexpr Vec3 kCarryAngles{-56, 14, 0};
constexpr Vec3 kWaitHand{0.16f, 0.95f, 0.29f};
constexpr Vec3 kWaitAngles{-36, 16, 0};
constexpr Vec3 kStrainHand{0.2f, 0.92f, 0.12f};
constexpr Vec3 kStrainAngles{-52, 26, 0};

// Marks a stance as holding a rod and takes over the right hand, so it has to be applied after
// whatever else sets that hand.
Stance WithRod(Stance stance, Vec3 hand, Vec3 angles) {
    stance.hands[kRightSide] = {hand, Steady};
    stance.rod = angles;
    return stance;
}

// Takes seconds, not phase, and gives the crank's grip in the rod's own space.
Vec3 GripAfter(float secondsOfReeling) {
    return kReelCentre + CrankTurn(secondsOfReeling) * kGripFromReel;
}

// Turns side-on to the water, left foot forward, as `amount` goes from 0 to 1.
void Brace(Stance& stance, float amount) {
    // Adds to the stance, so the base has to be set first. The head turns back 24 of the 28
    // degrees that the hips and chest turn together, which keeps the face near the front.
    stance.feet[kLeftSide].ankle += Vec3(-0.03f, 0, 0.15f) * amount;
    stance.feet[kRightSide].ankle += Vec3(0.04f, 0, -0.13f) * amount;
    stance.shift.y -= 0.025f * amount;
    stance.hips.y += 14 * amount;
    stance.chest.y += 14 * amount;
    stance.head.y -= 24 * amount;
    stance.leftShoulderRoll = amount;
}

Stance RodIdle(float phase) {
    return WithRod(Idle(phase), kCarryHand + kUp * 0.012f * Wave(2 * phase),
                   kCarryAngles + kRight * 2.0f * Wave(2 * phase - 0.2f));
}

Stance RodRun(float phase) {
    Stance stance = Run(phase);
    // The right hand is held to the rod, so the twist is cut: 28 degrees of chest become 16.8.
    stance.chest.y *= 0.6f;
    stance.head.y *= 0.4f;
    // A Steady hand does not ride on the body, so the body's bounce is added here.
    return WithRod(stance, {0.46f, 0.88f + stance.shift.y, 0.33f + 0.07f * Wave(phase + 0.08f)},
                   {-50 + 5 * Wave(2 * phase), 16, 0});
}

Stance RodJump(float phase) {
    const float lift = Curve<>{{0, 0}, {0.35f, 1}, {1, 0.75f}}(phase);
    return WithRod(Jump(phase), kCarryHand + Vec3(0.17f, 0.3f, 0) * lift, kCarryAngles + Vec3(-10, 14, 0) * lift);
}

Stance Wait(float phase) {
    Stance stance = Breathing(phase);
    Brace(stance, 1);
    stance.hands[kLeftSide] = {GripAfter(0), OnCrank};
    const float twitch = Swell(phase, 0.62f, 0.74f) + 0.6f * Swell(phase, 0.74f, 0.86f);
    return WithRod(stance, kWaitHand + kUp * 0.01f * Wave(2 * phase),
                   kWaitAngles + kRight * (1.5f * Wave(phase) - 5 * twitch));
}

// Dips, winds up over the shoulder, whips forward to let go at phase 0.5, overshoots and settles into Wait.
Stance Cast(float phase) {
    const float lunge = Curve<>{{0, 0},         {0.08f, 0.12f}, {0.3f, -0.95f},  {0.39f, -1},
                                {0.52f, 0.85f}, {0.63f, 1},     {0.85f, -0.05f}, {1, 0}}(phase);
    // A fixed breath, so that at phase 1 the offsets are gone and the stance is that of Wait at 0.
    Stance stance = Breathing(0);
    Brace(stance, glm::smoothstep(0.15f, 0.5f, phase));
    stance.feet[kLeftSide].ankle.y += 0.16f * Swell(phase, 0.12f, 0.52f);
    stance.shift += Vec3(0, -0.05f * std::abs(lunge), 0.09f * lunge);
    stance.hips.x += 10 * lunge;
    stance.chest += Vec3(10, -30, 0) * lunge;
    stance.head += Vec3(-12, 24, 0) * lunge;
    stance.hatLift = 0.04f * Swell(phase, 0.48f, 0.78f);
    stance.face = {.mouth = 1 + Swell(phase, 0.4f, 0.9f), .scowl = 16 * Swell(phase, 0, 0.7f)};

    // Wait gives the grip in the rod's space but this hand is Steady, so the grip is turned by the
    // rod's angles and set at its hand. Ending the path there lets Wait take over without a jump.
    const Vec3 crank = kWaitHand + Euler(kWaitAngles) * GripAfter(0);
    stance.hands[kLeftSide] = {Path{{0, {-0.41f, 0.58f, 0.07f}},
                                    {0.34f, {-0.28f, 1.08f, 0.38f}},
                                    {0.58f, {-0.5f, 0.8f, 0.05f}},
                                    {0.8f, {-0.25f, 0.85f, 0.38f}},
                                    {1, crank}}(phase),
                               Steady};
    // Uses the same eight phases as `angles`; a change of timing in one needs the same change in
    // the other.
    const Path hand{{0, kCarryHand},
                    {0.08f, {0.42f, 0.82f, 0.3f}},
                    {0.28f, {0.55f, 1.3f, -0.26f}},
                    {0.39f, {0.54f, 1.36f, -0.3f}},
                    {0.5f, {0.44f, 1.22f, 0.52f}},
                    {0.62f, {0.24f, 0.9f, 0.66f}},
                    {0.85f, {0.2f, 0.94f, 0.34f}},
                    {1, kWaitHand}};
    const Path angles{{0, kCarryAngles},   {0.08f, {-48, 14, 0}}, {0.28f, {-135, -12, 0}}, {0.39f, {-146, -12, 0}},
                      {0.5f, {-48, 6, 0}}, {0.62f, {-10, 0, 0}},  {0.85f, {-40, 8, 0}},    {1, kWaitAngles}};
    return WithRod(stance, hand(phase), angles(phase));
}

// Reels while leaning back by `heave` and being dragged to the right by `drag`.
Stance Fight(float phase, float heave, float drag) {
    const float tremble = Wave(8 * phase);
    Stance stance{.shift = {0.07f * drag, -0.08f - 0.03f * heave, -0.05f - 0.06f * heave},
                  .hips = {-12 - 9 * heave, 0, -5 * drag},
                  .chest = {4 - 7 * heave + tremble, 10 * drag + 14, -7 * drag},
                  .head = {4 + 6 * heave, -4 * drag - 6, 6 * drag + 1.5f * tremble},
                  .face = {.eyes = 0.7f - 0.3f * heave, .mouth = -1.1f, .scowl = 22}};
    Brace(stance, 1.25f);
    stance.feet[kLeftSide].pitch = -18;
    stance.feet[kLeftSide].ankle.y += 0.02f;
    // Phase times the clip's length gives the seconds of reeling that GripAfter needs.
    stance.hands[kLeftSide] = {GripAfter(phase * kStrainSeconds), OnCrank};
    return WithRod(stance, kStrainHand + Vec3(0.13f * drag, 0.04f * heave, -0.16f * heave - 0.03f * drag),
                   kStrainAngles + Vec3(-11 * heave + tremble, 20 * drag + 6 * heave, 0));
}

// Both fights start and end in the same stance, so either may follow the other.
Stance Strain(float phase) {
    return Fight(phase, Wave(phase), 0);
}

Stance StrainAlt(float phase) {
    // Two small heaves for one sweep, which is widest to the right at 0.25 and to the left at
    // 0.75.
    return Fight(phase, 0.4f * Wave(2 * phase), Wave(phase));
}

// Crouches, yanks the fish out and leaps with a fist in the air.
Stance Cheer(float phase) {
    const float leap = Swell(phase, 0.14f, 0.7f);
    // The first swell starts before the clip, so it opens already crouched at about 0.64; the
    // second takes the landing.
    const float crouch = Swell(phase, -0.1f, 0.24f) + Swell(phase, 0.58f, 0.9f);
    const float joy = Curve<>{{0.1f, 0}, {0.32f, 1}, {0.62f, 0.9f}, {1, 0.25f}}(phase);
    Stance stance{.shift = {0, 0.4f * leap - 0.13f * crouch - 0.02f, 0},
                  .hips = {10 * crouch - 8 * leap, 0, 0},
                  .head = {-18 * joy + 8 * crouch, 0, 6 * leap},
                  .hatLift = 0.16f * Swell(phase, 0.32f, 0.82f),
                  .face = {.eyes = 1 - 0.75f * leap, .mouth = 1.4f + joy, .scowl = -8},
                  .armGrowth = 0.15f * joy};
    Brace(stance, 1 - glm::smoothstep(0.2f, 0.5f, phase));
    for (Side side : kSides) {
        // The feet rise 0.58 against the body's 0.4, so the legs fold at the top of the leap.
        stance.feet[side].ankle += On(side, {0.1f, 0.58f, -0.18f}) * leap;
        stance.feet[side].pitch = 50 * leap;
    }
    stance.hands[kLeftSide] = {glm::mix(Vec3(-0.3f, 0.9f, 0.36f), Vec3(-0.66f, 1.55f, 0.14f), joy)};
    // This hand is Steady, so the shift is added to keep the rod with the leaping body.
    return WithRod(stance, glm::mix(Vec3(0.28f, 0.96f, 0.3f), Vec3(0.66f, 1.48f, 0.08f), joy) + stance.shift,
                   glm::mix(kStrainAngles, Vec3(-82, 60, 0), joy));
}

// Staggers as the line goes slack, sags, shakes the head and pulls together again.
Stance Slump(float phase) {
    // Begins before the clip, so the jolt is already under way at phase 0; it peaks at 0.1 and is
    // gone by 0.24.
    const float shock = Swell(phase, -0.04f, 0.24f);
    const float sag = Curve<>{{0.14f, 0}, {0.32f, 1}, {0.42f, 0.94f}, {0.78f, 1}, {1, 0}}(phase);
    Stance stance = Breathing(0);
    // Fades out the braced stance of the fight, so the clip can end in plain Breathing with the
    // rod at its carry.
    Brace(stance, 1 - glm::smoothstep(0.0f, 0.2f, phase));
    stance.feet[kLeftSide].ankle += Vec3(0, 0.2f, 0.15f) * shock;
    stance.feet[kLeftSide].pitch = -30 * shock;
    stance.shift += Vec3(0, -0.06f * sag, -0.12f * shock - 0.04f * sag);
    stance.hips.x += 8 * sag - 16 * shock;
    stance.chest.x += 12 * sag - 6 * shock;
    stance.head += Vec3(-2 * sag - 6 * shock, 20 * Wave(5 * phase) * Swell(phase, 0.32f, 0.86f), 0);
    stance.hatLift = 0.14f * Swell(phase, 0, 0.22f);
    stance.face = {.eyes = 1 + 0.3f * shock - 0.45f * sag,
                   .mouth = Curve<>{{0, -1.1f}, {0.1f, -2}, {0.3f, -0.8f}, {0.85f, -0.8f}, {1, 1}}(phase),
                   .scowl = -22 * std::max(sag, shock)};
    stance.hands[kLeftSide].place += Vec3(-0.25f, 0.6f, 0.1f) * shock + Vec3(0.06f, 0, 0.16f) * sag;
    const Path hand{{0, kStrainHand},
                    {0.1f, {0.52f, 1.15f, 0}},
                    {0.32f, {0.38f, 0.56f, 0.24f}},
                    {0.78f, {0.38f, 0.55f, 0.24f}},
                    {1, kCarryHand}};
    const Path angles{{0, kStrainAngles},   {0.1f, {-84, 40, 0}}, {0.34f, {2, 14, 0}},
                      {0.44f, {-3, 14, 0}}, {0.78f, {2, 14, 0}},  {1, kCarryAngles}};
    return WithRod(stance, hand(phase), angles(phase));
}

// With a fish.

Stance Presenting(Stance stance) {
    stance.face.mouth = 1.7f;
    stance.armGrowth = 0.7f;  // Over the hat, or the camera behind would never see the catch.
    SetBothHands(stance, kSmallFish + Vec3(0.36f, -0.17f, 0), Steady);
    return stance;
}

Stance Hoisting(Stance stance) {
    stance.face.mouth = 2;
    // Subtracted rather than set, so the nod of the stance passed in is kept.
    stance.head.x -= 10;
    stance.armGrowth = 0.45f;
    SetBothHands(stance, kBigFish + Vec3(0.52f, -0.36f, 0.08f), Steady);
    return stance;
}

// Bobs at the knees with delight.
Stance Proud(float phase) {
    // Four bobs to two sways. The hands are left to Presenting or Hoisting.
    const float bob = Cosine(4 * phase);
    return {.shift = {0.025f * Wave(2 * phase), -0.03f + 0.022f * bob, 0},
            .chest = {-3, 0, -3 * Wave(2 * phase)},
            .head = {-3 + 2 * Wave(4 * phase), 0, 7 * Wave(2 * phase - 0.1f)},
            .face = {.eyes = Blink(phase, 0.4f), .scowl = -6}};
}

// Runs upright and level, so as not to shake the load.
Stance Trot(float phase) {
    Stance stance = Run(phase);
    stance.shift.y *= 0.6f;
    stance.hips.x = 6;
    // Cancels the twist of the hips, so the shoulders and the load stay square: hips at 12 give a
    // chest of -12.
    stance.chest = {-2, -stance.hips.y, 0};
    // The hips and chest lean about 16 degrees less than in Run, so the head needs less tipping
    // back and gets 11 degrees returned.
    stance.head = {stance.head.x + 11, 0, 3 * Wave(phase)};
    stance.face.scowl = -6;
    return stance;
}

// In a boat and behind a counter.

Stance Sit(float phase) {
    Stance stance = Breathing(phase);
    // Replaces the whole shift, so the sway of Breathing is dropped and the seat stays still.
    stance.shift = {0, -0.2f, 0};
    stance.feet = {Foot{{-0.16f, 0.13f, 0.3f}, -8}, Foot{{0.16f, 0.13f, 0.3f}, -8}};
    for (Side side : kSides)
        stance.hands[side] = {On(side, {0.19f, 0.76f + 0.025f * Wave(PhaseOf(side, phase)), 0.44f}), Steady};
    return stance;
}

Stance Greet(float phase) {
    const float raised = glm::smoothstep(0.0f, 0.2f, phase) - glm::smoothstep(0.78f, 1.0f, phase);
    const float flap = Wave(4 * phase);
    Stance stance = Breathing(phase);
    stance.chest.z += (7 + 1.5f * flap) * raised;
    stance.head.z += 7 * raised;
    stance.face = {.mouth = 1 + 0.9f * raised, .scowl = -6 * raised};
    Vec3& hand = stance.hands[kRightSide].place;
    // The wave is 0 with the arm down or up and 1 halfway, which swings the hand 0.2 out and
    // forwards on its way past the body.
    hand = glm::mix(hand, Vec3(0.6f + 0.11f * flap, 1.4f - 0.07f * flap, 0.16f), raised) +
           Vec3(0.2f, 0, 0.2f) * Wave(raised / 2);
    return stance;
}

Stance Talk(float phase) {
    Stance stance = Breathing(phase);
    const float point = Swell(phase, 0, 0.55f);
    const float shrug = Swell(phase, 0.45f, 1);
    stance.head += Vec3(4 * Wave(5 * phase), 7 * point, -7 * shrug);
    stance.chest.y -= 9 * point;
    // Whole but unequal counts of 11 and 4 make the speech look uneven and still loop. The value
    // stays between 0.25 and 1.95.
    stance.face.mouth = 1.1f + 0.55f * Wave(11 * phase) + 0.3f * Wave(4 * phase);
    stance.face.scowl = -10 * shrug;
    stance.hands[kRightSide].place += Vec3(-0.03f, 0.36f + 0.05f * Wave(5 * phase), 0.33f) * point;
    for (Side side : kSides) stance.hands[side].place += On(side, {0.14f, 0.34f, 0.2f}) * shrug;
    return stance;
}

// Clips are found by these names, and the contact sheets pair some of them with rod clips, so a
// renamed clip has to be renamed there too. The clip Wave is played by Greet, as `Wave` in this
// code is the sine.
constexpr Performance kPerformances[] = {
    {"Idle", 3, Idle},
    {"Walk", 0.8f, Walk},
    {"Run", kRunSeconds, Run},
    {"Jump", kJumpSeconds, Jump},
    {"SwimIdle", 2.4f, SwimIdle},
    {"Swim", 1, Swim},
    {"RodIdle", 3, RodIdle},
    {"RodRun", kRunSeconds, RodRun},
    {"RodJump", kJumpSeconds, RodJump},
    {"Cast", kCastSeconds, Cast},
    {"Wait", kWaitSeconds, Wait},
    {"Strain", kStrainSeconds, Strain},
    {"StrainAlt", kStrainSeconds, StrainAlt},
    {"Cheer", kLandSeconds, Cheer},
    {"Slump", 2.6f, Slump},
    {"HoldSmall", 2.4f, [](float phase) { return Presenting(Proud(phase)); }},
    {"HoldSmallRun", kRunSeconds, [](float phase) { return Presenting(Trot(phase)); }},
    {"HoldBig", 2.4f, [](float phase) { return Hoisting(Proud(phase)); }},
    {"HoldBigRun", kRunSeconds, [](float phase) { return Hoisting(Trot(phase)); }},
    {"Sit", 3, Sit},
    {"Wave", 1.8f, Greet},
    {"Talk", 3, Talk},
};

}  // namespace

std::span<const Performance> Performances() {
    return kPerformances;
}

}  // namespace assetgen
