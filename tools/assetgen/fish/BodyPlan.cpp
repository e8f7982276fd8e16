/*
 * Holds the body plans that species share, each put together from a girth profile, a tail and fin
 * edges. Profiles have one value for each entry of kStations, and Body::GirthAt multiplies the
 * girth by them. Fin edges are drawn in shares of a stretch and a height, so one edge serves fins
 * of many sizes, while tails are drawn in body lengths. Outlines and plans are globals set up in
 * order of definition, so an outline has to stand above the plans that use it.
 */
#include "assetgen/fish/BodyPlan.h"

namespace assetgen {
namespace {

using Profile = decltype(BodyPlan::profile);

// Fullest at the station 0.48. The ends stay above zero, since Body::Around divides by the half
// height.
constexpr Profile kOval{0.16f, 0.46f, 0.78f, 0.98f, 1, 0.8f, 0.46f, 0.22f};
constexpr Profile kRound{0.16f, 0.46f, 0.74f, 0.94f, 1, 0.92f, 0.64f, 0.16f};
constexpr Profile kPointed{0.08f, 0.3f, 0.62f, 0.92f, 1, 0.8f, 0.44f, 0.16f};
constexpr Profile kBlunt{0.4f, 0.74f, 0.95f, 1, 0.9f, 0.68f, 0.4f, 0.18f};
// A share may pass 1: at 0.15 along, a half height of 0.075 becomes 0.0825.
constexpr Profile kLong{0.35f, 0.85f, 1.1f, 1, 0.95f, 0.85f, 0.65f, 0.3f};

const Outline kForked{{0.12f, 0.17f}, {0.32f, 0.25f},  {0.25f, 0.1f},  {0.16f, 0},
                      {0.25f, -0.1f}, {0.32f, -0.25f}, {0.12f, -0.17f}};
const Outline kPaddle{{0.14f, 0.17f}, {0.25f, 0.17f}, {0.3f, 0.06f}, {0.3f, -0.06f}, {0.25f, -0.17f}, {0.14f, -0.17f}};
const Outline kCrescent{{0.07f, 0.17f},  {0.25f, 0.31f},  {0.16f, 0.12f}, {0.11f, 0},
                        {0.16f, -0.12f}, {0.25f, -0.31f}, {0.07f, -0.17f}};
const Outline kScythe{{0.08f, 0.18f}, {0.28f, 0.33f}, {0.2f, 0.13f}, {0.12f, 0}, {0.2f, -0.2f}, {0.06f, -0.12f}};
// Reaches 0.6 behind the root, to 1.6 along, level with the last bone of Creature's spine.
// Creature scales a fish by its whole length, so a longer tail makes the trunk smaller for the
// same metres.
const Outline kVeil{{0.12f, 0.26f},  {0.38f, 0.4f},   {0.6f, 0.3f},    {0.5f, 0.12f}, {0.36f, 0},
                    {0.54f, -0.16f}, {0.58f, -0.38f}, {0.34f, -0.42f}, {0.1f, -0.24f}};
const Outline kFlukes{{0.05f, 0.22f},  {0.28f, 0.35f},  {0.27f, 0.13f}, {0.17f, 0},
                      {0.27f, -0.13f}, {0.28f, -0.35f}, {0.05f, -0.22f}};
const Outline kPoint{{0, 0.035f}, {0.16f, 0}, {0, -0.035f}};
// The tip, 1.62 along, lies just past the last bone at 1.6. StretchAt holds the share at 1 there,
// so the tip moves wholly with that bone.
const Outline kWhip{{0.06f, 0.035f}, {0.62f, 0}, {0.06f, -0.035f}};
const Outline kRudder{{-0.1f, 0.34f},  {0.08f, 0.28f}, {0.1f, 0.15f},   {0.17f, 0.06f},
                      {0.17f, -0.06f}, {0.1f, -0.15f}, {0.08f, -0.28f}, {-0.1f, -0.34f}};

// On a stretch from 0.24 to 0.8, the first spike at 0.16 stands 0.24 + 0.16 * 0.56 = 0.33 along
// the body.
const Outline kSpiny{{0, 0},        {0.16f, 1},     {0.28f, 0.68f}, {0.42f, 1.05f}, {0.53f, 0.66f},
                     {0.7f, 0.95f}, {0.78f, 0.55f}, {1, 0.7f},      {1, 0}};
const Outline kSoft{{0, 0}, {0.35f, 1}, {0.8f, 1}, {1.15f, 0.65f}, {1, 0}};
const Outline kSickle{{0, 0}, {0.45f, 0.68f}, {1.1f, 1}, {0.92f, 0.45f}, {1, 0}};
// Both axes pass 1, so the tip trails behind the stretch and rises above the height: from 0.32 to
// 0.8 with height 0.36, it comes to 1.04 along and 0.49 high.
const Outline kStreamer{{0, 0}, {0.5f, 0.65f}, {1.5f, 1.35f}, {1.1f, 0.6f}, {1, 0}};
const Outline kFringe{{0, 0}, {0.12f, 0.8f}, {0.32f, 1}, {0.52f, 1}, {0.72f, 1}, {0.92f, 0.9f}, {1, 0}};
// Ends at 0.4 rather than 0, so a fin that runs to the root of the tail still has some height
// there: 0.022 on the eel's back.
const Outline kSeam{{0, 0}, {0.18f, 0.9f}, {0.39f, 1}, {0.6f, 1}, {0.81f, 1}, {1, 0.4f}};
const Outline kWing{{0, 0}, {0.2f, 0.45f}, {0.42f, 0.85f}, {0.72f, 1.05f}, {0.7f, 0.55f}, {0.84f, 0.25f}, {1, 0}};

}  // namespace

// clang-format off
const BodyPlan kPerch{.profile = kOval, .girth = {0.13f, 0.26f}, .tail = kForked,
    .back = {{kSpiny, 0.24f, 0.8f, 0.15f}}, .belly = {{kSickle, 0.32f, 0.44f, 0.1f}, {kSoft, 0.64f, 0.82f, 0.1f}},
    .eyeRadius = 0.078f};
// Fields left out take the defaults of BodyPlan, here the eye's place, the smile, the sway, the
// wriggle and the carriage. Those given must keep the order in which BodyPlan declares them.
const BodyPlan kSprat{.profile = kOval, .girth = {0.11f, 0.19f}, .tail = kForked,
    .back = {{kSickle, 0.38f, 0.6f, 0.13f}}, .belly = {{kSickle, 0.66f, 0.8f, 0.08f}},
    .flipper = 0.16f, .eyeRadius = 0.07f};
const BodyPlan kTuna{.profile = kPointed, .girth = {0.17f, 0.24f}, .tail = kCrescent,
    .back = {{kSickle, 0.3f, 0.48f, 0.11f}, {kStreamer, 0.54f, 0.66f, 0.16f}, {kSpiny, 0.74f, 0.96f, 0.04f}},
    .belly = {{kStreamer, 0.56f, 0.68f, 0.15f}, {kSpiny, 0.74f, 0.96f, 0.04f}},
    .eye = {0.19f, 0.25f}, .eyeRadius = 0.064f};
const BodyPlan kPike{.profile = kPointed, .girth = {0.085f, 0.135f}, .tail = kForked,
    .back = {{kSickle, 0.36f, 0.5f, 0.09f}, {kSickle, 0.7f, 0.82f, 0.1f}}, .belly = {{kSickle, 0.7f, 0.82f, 0.1f}},
    .flipper = 0.14f, .eye = {0.22f, 0.4f}, .eyeRadius = 0.054f, .smile = 0.24f};
const BodyPlan kBullhead{.profile = kBlunt, .girth = {0.12f, 0.21f}, .tail = kForked,
    .back = {{kFringe, 0.1f, 0.9f, 0.1f}}, .belly = {{kFringe, 0.52f, 0.9f, 0.07f}},
    .eye = {0.14f, 0.2f}};
const BodyPlan kVeiltail{.profile = kOval, .girth = {0.17f, 0.27f}, .tail = kVeil,
    .back = {{kSoft, 0.36f, 0.78f, 0.24f}}, .belly = {{kStreamer, 0.34f, 0.48f, 0.17f}, {kSoft, 0.6f, 0.84f, 0.2f}},
    .flipper = 0.26f, .eye = {0.19f, 0.25f}, .eyeRadius = 0.092f};
const BodyPlan kDisc{.profile = kRound, .girth = {0.12f, 0.35f}, .tail = kPaddle,
    .back = {{kFringe, 0.26f, 0.92f, 0.13f}}, .belly = {{kFringe, 0.48f, 0.92f, 0.12f}},
    .eye = {0.2f, 0.22f}, .eyeRadius = 0.088f};
const BodyPlan kAngel{.profile = kPointed, .girth = {0.11f, 0.38f}, .tail = kPaddle,
    .back = {{kStreamer, 0.32f, 0.8f, 0.36f}}, .belly = {{kStreamer, 0.42f, 0.8f, 0.33f}, {kStreamer, 0.26f, 0.33f, 0.24f}},
    .eye = {0.23f, 0.2f}, .eyeRadius = 0.09f};
// Lopsided changes nothing in Creature::Swim, which beats sideways here as it does for an upright
// fish.
const BodyPlan kFlatfish{.profile = kRound, .girth = {0.06f, 0.31f}, .tail = kPaddle,
    .back = {{kFringe, 0.1f, 0.95f, 0.11f}}, .belly = {{kFringe, 0.16f, 0.95f, 0.11f}},
    .flipper = 0.13f, .eye = {0.16f, 0.2f}, .carriage = Carriage::Lopsided};
// The wriggle bends the backbone at rest, while the sway sizes the swimming wave: at the root of
// the tail Swim multiplies it by 1.4, which gives 0.14 body lengths.
const BodyPlan kEel{.profile = kLong, .girth = {0.055f, 0.075f}, .tail = kPoint,
    .back = {{kSeam, 0.15f, 1, 0.055f}}, .belly = {{kSeam, 0.15f, 1, 0.03f}},
    .flipper = 0.08f, .eye = {0.1f, 0.45f}, .eyeRadius = 0.043f, .smile = 0.13f, .sway = 0.1f, .wriggle = 0.065f};
const BodyPlan kRibbon{.profile = kLong, .girth = {0.04f, 0.075f}, .tail = kPoint,
    .back = {{kSpiny, 0.02f, 0.22f, 0.17f}, {kSeam, 0.15f, 1, 0.06f}}, .belly = {{kSeam, 0.15f, 1, 0.02f}},
    .flipper = 0.08f, .eye = {0.09f, 0.3f}, .eyeRadius = 0.04f, .smile = 0.09f, .sway = 0.1f, .wriggle = 0.065f};
// A look's depth scales only the height, so at 0.76 the half height is 0.33 and the body is wider
// than it is high.
const BodyPlan kPuffer{.profile = kRound, .girth = {0.38f, 0.44f}, .tail = kPaddle,
    .back = {{kSoft, 0.68f, 0.84f, 0.13f}}, .belly = {{kSoft, 0.7f, 0.84f, 0.11f}},
    .eye = {0.25f, 0.28f}, .eyeRadius = 0.12f, .smile = 0.16f, .sway = 0.04f};
// The zeros for flipper and smile have to be written out, as the defaults are 0.2 and 0.14.
// Creature ties what lies more than 0.27 from the middle line to the wing bone, so 0.24 times the
// look's depth has to stay below that, or the trunk's edge flaps too: a depth of 1.1 gives 0.264.
const BodyPlan kRay{.profile = kBlunt, .girth = {0.09f, 0.24f}, .tail = kWhip,
    .back = {{kWing, 0.06f, 0.96f, 0.52f}}, .belly = {{kWing, 0.06f, 0.96f, 0.52f}},
    .flipper = 0, .eye = {0.2f, 0.5f}, .eyeRadius = 0.088f, .smile = 0, .sway = 0.03f, .carriage = Carriage::Level};
const BodyPlan kBillfish{.profile = kOval, .girth = {0.12f, 0.185f}, .tail = kCrescent,
    .back = {{kSickle, 0.24f, 0.46f, 0.27f}, {kSickle, 0.8f, 0.88f, 0.06f}}, .belly = {{kSickle, 0.62f, 0.76f, 0.12f}},
    .flipper = 0.26f, .eyeRadius = 0.062f};
const BodyPlan kSailfish{.profile = kOval, .girth = {0.1f, 0.15f}, .tail = kCrescent,
    .back = {{kSpiny, 0.16f, 0.82f, 0.38f}}, .belly = {{kStreamer, 0.28f, 0.36f, 0.18f}, {kSickle, 0.66f, 0.78f, 0.1f}},
    .eyeRadius = 0.06f};
const BodyPlan kShark{.profile = {0.1f, 0.46f, 0.8f, 1, 0.98f, 0.76f, 0.44f, 0.2f}, .girth = {0.16f, 0.19f}, .tail = kScythe,
    .back = {{kSickle, 0.36f, 0.6f, 0.23f}, {kSickle, 0.8f, 0.88f, 0.07f}}, .belly = {{kSickle, 0.7f, 0.8f, 0.08f}},
    .flipper = 0.33f, .eye = {0.17f, 0.36f}, .eyeRadius = 0.056f, .smile = 0.27f};
// Fluked makes Swim beat up and down instead of sideways. The empty belly list means no fins
// there.
const BodyPlan kWhale{.profile = kBlunt, .girth = {0.22f, 0.26f}, .tail = kFlukes,
    .back = {{kSickle, 0.64f, 0.76f, 0.06f}}, .belly = {},
    .flipper = 0.3f, .eye = {0.24f, 0.14f}, .eyeRadius = 0.06f, .smile = 0.27f, .carriage = Carriage::Fluked};
const BodyPlan kDolphin{.profile = kOval, .girth = {0.19f, 0.22f}, .tail = kFlukes,
    .back = {{kSickle, 0.4f, 0.6f, 0.26f}}, .belly = {},
    .flipper = 0.29f, .eyeRadius = 0.056f, .smile = 0.2f, .carriage = Carriage::Fluked};
const BodyPlan kCatfish{.profile = kBlunt, .girth = {0.18f, 0.2f}, .tail = kPaddle,
    .back = {{kSickle, 0.3f, 0.48f, 0.16f}}, .belly = {{kFringe, 0.56f, 0.92f, 0.08f}},
    .eye = {0.16f, 0.42f}, .eyeRadius = 0.066f, .smile = 0.17f};
const BodyPlan kAnglerfish{.profile = kBlunt, .girth = {0.3f, 0.38f}, .tail = kPaddle,
    .back = {{kSpiny, 0.46f, 0.84f, 0.15f}}, .belly = {{kSoft, 0.66f, 0.84f, 0.12f}},
    .eye = {0.23f, 0.42f}, .eyeRadius = 0.1f, .smile = 0.32f};
// The last share, 0.55, keeps the trunk deep where it meets the tail: 0.4 * 0.55 = 0.22 of half
// height.
const BodyPlan kSunfish{.profile = {0.14f, 0.44f, 0.72f, 0.92f, 1, 0.98f, 0.86f, 0.55f}, .girth = {0.13f, 0.4f}, .tail = kRudder,
    .back = {{kSickle, 0.56f, 0.86f, 0.42f}}, .belly = {{kSickle, 0.56f, 0.86f, 0.42f}},
    .eye = {0.22f, 0.2f}, .eyeRadius = 0.09f, .sway = 0.03f};
// clang-format on

}  // namespace assetgen
