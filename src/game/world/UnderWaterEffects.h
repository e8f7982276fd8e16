#pragma once

#include "host/scene/Scene.h"

namespace host {
class Collider;
class Material;
}  // namespace host

namespace Game {

class WeatherManager;

// Closes the fog in and darkens the deep water while the camera is below the surface.
class UnderWaterEffects : public host::Component {
public:
    static constexpr float DefaultFogStart = 0;
    static constexpr float DefaultFogEnd = 1000;
    static constexpr float UnderwaterFogStart = 6.8f;
    static constexpr float UnderwaterFogEnd = 68;

    static bool IsUnderwater() { return s_isUnderwater; }

    void Describe(host::Fields& field) override;

    host::Ref<WeatherManager> weatherManager;
    std::shared_ptr<host::Material> materialWater;
    float durationEnterWater = 0;
    float durationExitWater = 0.3f;

    float waterSurfaceY = 0;
    float waterMargin = 0.05f;
    // On the camera. The height of its centre counts.
    host::Ref<host::Collider> targetCollider;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override { s_isUnderwater = false; }

    bool HasLostUnderwaterFog() const;
    void EnterWater();
    void LeaveWater();
    void BlendDepthColor(host::Color from, host::Color to, float seconds);
    void BlendFog(float start, float end, float seconds);

    static inline bool s_isUnderwater = false;

    host::Color _fogColor{0.251f, 0.42f, 0.502f};
    host::Color _underwaterDepthColor{0.1333684f, 0.2476842f, 0.362f};
    host::Color _defaultDepthColor{0.08319996f, 0.1421333f, 0.26f};

    host::RoutineHandle _fogBlend;
    host::RoutineHandle _colorBlend;
};

}  // namespace Game
