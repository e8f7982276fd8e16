#pragma once

#include "assetgen/kit/Maths.h"

// What a rod and the hands that hold it must agree on. A rod points along +z from the middle of the right fist.
namespace assetgen {

inline constexpr Vec3 kReelCentre{0, -0.15f, 0.11f};
inline constexpr Vec3 kGripFromReel{-0.17f, -0.06f, 0};

inline constexpr float kCastSeconds = 1.0f;
inline constexpr float kWaitSeconds = 3.0f;
inline constexpr float kStrainSeconds = 1.2f;
inline constexpr float kLandSeconds = 1.2f;

// How far the crank has turned, this long into a bout of reeling.
inline Quat CrankTurn(float seconds) {
    constexpr float kTurnsPerBout = 3;
    return Euler({360 * kTurnsPerBout * seconds / kStrainSeconds, 0, 0});
}

}  // namespace assetgen
