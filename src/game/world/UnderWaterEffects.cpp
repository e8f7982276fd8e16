/*
 * Watches the height of the target collider and blends the fog and the deep water's colour when it
 * passes the surface. OnFrame acts on a change of side, for which s_isUnderwater remembers the
 * last one, or when the underwater fog has been overwritten. Colour and fog distances are separate
 * blends with a handle each, so that either can be restarted without the other.
 */
#include "game/world/UnderWaterEffects.h"

#include "game/world/TimedBlend.h"
#include "game/world/WeatherManager.h"
#include "host/physics/Collider.h"
#include "host/render/Environment.h"

namespace Game {

using namespace host;

namespace {

const PropertyId kDepthDeep("_DepthDeep");

}  // namespace

void UnderWaterEffects::Describe(Fields& field) {
    field("weatherManager", weatherManager);
    field.Required("materialWater", materialWater);
    field("durationEnterWater", durationEnterWater);
    field("durationExitWater", durationExitWater);
    field("waterSurfaceY", waterSurfaceY);
    field("waterMargin", waterMargin);
    field("targetCollider", targetCollider);
    field("fogColor", _fogColor);
    field("underwaterDepthColor", _underwaterDepthColor);
    field("defaultDepthColor", _defaultDepthColor);
}

void UnderWaterEffects::OnFirstFrame() {
    Environment& environment = Environment::Current();
    environment.fog = true;
    // Only the distances are blended later. This colour stands until someone writes another, as
    // TimeManager does when its preset's colour moves.
    environment.fogColor = _fogColor;
    environment.fogStart = DefaultFogStart;
    environment.fogEnd = DefaultFogEnd;
    materialWater->SetColor(kDepthDeep, _defaultDepthColor);
}

void UnderWaterEffects::OnFrame() {
    if (!targetCollider || !weatherManager) return;
    // With the defaults, the centre has to be lower than -0.05, so a camera right at the surface
    // still counts as above.
    const bool isBelow = targetCollider->GetBounds().center.y < waterSurfaceY - waterMargin;
    if (isBelow && (!s_isUnderwater || HasLostUnderwaterFog())) {
        EnterWater();
    } else if (!isBelow && s_isUnderwater) {
        LeaveWater();
    }
}

// As happens when the weather began to change just before the dive. A blend that is still on its way there has lost
// nothing: started afresh every frame, it would never arrive.
bool UnderWaterEffects::HasLostUnderwaterFog() const {
    if (_fogBlend.IsRunning()) return false;
    const Environment& environment = Environment::Current();
    return !Approximately(environment.fogStart, UnderwaterFogStart) ||
           !Approximately(environment.fogEnd, UnderwaterFogEnd);
}

void UnderWaterEffects::EnterWater() {
    s_isUnderwater = true;
    // With the default duration of 0, both blends arrive in a single step.
    BlendDepthColor(_defaultDepthColor, _underwaterDepthColor, durationEnterWater);
    BlendFog(UnderwaterFogStart, UnderwaterFogEnd, durationEnterWater);
}

void UnderWaterEffects::LeaveWater() {
    s_isUnderwater = false;
    BlendDepthColor(_underwaterDepthColor, _defaultDepthColor, durationExitWater);

    const Weather weather = weatherManager->CurrentWeather();
    // Wind brings no fog of its own, so it clears as fine weather does rather than closing in as rain.
    if (weather == Weather::Clear || weather == Weather::Windy) {
        return BlendFog(DefaultFogStart, DefaultFogEnd, durationExitWater);
    }
    // Whatever is neither clear, windy nor foggy takes the rain's fog.
    const FogSetting& fog = weather == Weather::Foggy ? weatherManager->FoggySetting() : weatherManager->RainySetting();
    BlendFog(fog.fogStartDistance, fog.fogEndDistance, durationEnterWater);
}

void UnderWaterEffects::BlendDepthColor(Color from, Color to, float seconds) {
    const auto apply = [this, from, to](float share) { materialWater->SetColor(kDepthDeep, Lerp(from, to, share)); };
    RestartRoutine(_colorBlend, TimedBlend(seconds, BlendStart::NextFrame, apply));
}

void UnderWaterEffects::BlendFog(float start, float end, float seconds) {
    // Holds a copy of the environment as it is when the blend is set up. The live distances move
    // with each step, and blending from those would run ahead of the share.
    const auto apply = [start, end, from = Environment::Current()](float share) {
        Environment::Current().fogStart = Lerp(from.fogStart, start, share);
        Environment::Current().fogEnd = Lerp(from.fogEnd, end, share);
    };
    RestartRoutine(_fogBlend, TimedBlend(seconds, BlendStart::NextFrame, apply));
}

}  // namespace Game
