#pragma once

#include "host/scene/Scene.h"

// Bobs and rocks a piece of scenery on a made-up wave. The boats that are driven have Game::BoatFloating.
class BoatFloating : public host::Component {
public:
    void Describe(host::Fields& field) override;

    float waveStrength = 0.5f;
    float waveFrequency = 1;
    float waveSpeed = 1;
    float heightOffset = 0.2f;
    float smooth = 5;
    // Where it rests, taken at the first frame.
    host::Vec3 startPosition;

private:
    void OnFirstFrame() override { startPosition = GetTransform().Position(); }
    void OnFrame() override;

    float WaveHeight(host::Vec3 at) const;
    host::Vec3 WaveNormal(host::Vec3 at) const;
};
