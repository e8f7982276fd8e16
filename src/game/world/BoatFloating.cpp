/*
 * Floats an object on a wave made of a sine along x times a cosine along z, both moving with time.
 * Each frame eases its height and then its rotation towards the wave at its place, leaving x and z
 * alone.
 */
#include "game/world/BoatFloating.h"

using namespace host;

namespace {

// How far to each side the wave is sampled for its slope.
constexpr float kSlopeReach = 0.1f;

}  // namespace

void BoatFloating::Describe(Fields& field) {
    field("waveStrength", waveStrength);
    field("waveFrequency", waveFrequency);
    field("waveSpeed", waveSpeed);
    field("heightOffset", heightOffset);
    field("smooth", smooth);
}

void BoatFloating::OnFrame() {
    Transform& transform = GetTransform();
    const float share = smooth * Time::Delta();

    Vec3 position = transform.Position();
    position.y = Lerp(position.y, startPosition.y + WaveHeight(position) + heightOffset, share);

    const Vec3 normal = WaveNormal(position);
    const Quat afloat = LookRotation(ProjectOnPlane(transform.Forward(), normal), normal);
    transform.SetPose(position, Slerp(transform.Rotation(), afloat, share));
}

float BoatFloating::WaveHeight(Vec3 at) const {
    const auto phase = static_cast<float>(Time::Now() * waveSpeed);
    return waveStrength * std::sin(at.x * waveFrequency + phase) * std::cos(at.z * waveFrequency + phase);
}

Vec3 BoatFloating::WaveNormal(Vec3 at) const {
    const auto fall = [&](Vec3 axis) {
        return WaveHeight(at - axis * kSlopeReach) - WaveHeight(at + axis * kSlopeReach);
    };
    // Each fall is measured over twice the reach, so that is the upright part: a fall of 0.2 over
    // 0.2 tilts the normal by 45 degrees, and flat water leaves it upright.
    return Normalized(Vec3(fall(kRight), 2 * kSlopeReach, fall(kForward)));
}
