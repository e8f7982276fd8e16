/*
 * Moves the water material through night, day and sunset as the clock runs. OnCreate picks the
 * material to drive, the shared one or a copy, and keeps its daytime values; OnFrame then sets the
 * light direction, the centre and the sheen for the hour. OnDestroy puts the daytime values back.
 * Without a material, none of this happens.
 */
#include "game/world/WaterWeatherControl.h"

#include "game/world/TimeManager.h"
#include "host/render/DirectionalLight.h"
#include "host/render/Renderer.h"

namespace Game {

using namespace host;

namespace {

// The changes of light in TileManager keep these hours too: 7 plus 3 is 10, 15 plus 2 is 17, 17
// plus 3 is 20. Move both together.
constexpr float kMorning = 7;
constexpr float kFullDay = 10;
constexpr float kAfternoon = 15;
constexpr float kSunset = 17;
constexpr float kNight = 20;

constexpr float kNightSpecular = 0.0368f;
constexpr Color kNightColor{0, 150 / 255.0f, 251 / 255.0f};
constexpr Color kSunsetColor{1, 125 / 255.0f, 100 / 255.0f};

const PropertyId kFakeLightDir("_FakeLightDir");
const PropertyId kEffectCenter("_EffectCenter");
const PropertyId kSpecularIntensity("_SpecularIntensity");
const PropertyId kSpecularColor("_SpecularColor");
const PropertyId kReflectionProbeStrength("_ReflectionProbeStrength");

}  // namespace

void WaterWeatherControl::Describe(Fields& field) {
    field("waterMaterial", waterMaterial);
    field("directionalLight", directionalLight);
    field("characterParent", characterParent);
    field("timeManager", timeManager);
    field("drivesSharedMaterial", drivesSharedMaterial);
}

void WaterWeatherControl::OnCreate() {
    if (!waterMaterial) return;
    _waterMaterialInstance = drivesSharedMaterial ? waterMaterial : waterMaterial->Copy();
    // Read before the first Show, which on a shared material would overwrite them.
    _daySheen = {waterMaterial->GetFloat(kSpecularIntensity), waterMaterial->GetFloat(kReflectionProbeStrength),
                 waterMaterial->GetColor(kSpecularColor)};
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) renderer->SetMaterial(_waterMaterialInstance);
}

void WaterWeatherControl::OnFrame() {
    if (!_waterMaterialInstance) return;
    Material& water = *_waterMaterialInstance;
    // The light's forward runs along its rays, so it is turned round to point towards the light.
    if (directionalLight) water.SetVector(kFakeLightDir, {-directionalLight->GetTransform().Forward(), 0});
    if (characterParent) water.SetVector(kEffectCenter, {characterParent->Position(), 0});
    if (timeManager) Show(SheenAt(timeManager->timeOfDay));
}

// A shared material outlives the scene, and the next one reads its daytime values from it.
void WaterWeatherControl::OnDestroy() {
    if (_waterMaterialInstance) Show(_daySheen);
}

// Needs a material; both callers check for one first.
void WaterWeatherControl::Show(const Sheen& sheen) {
    Material& water = *_waterMaterialInstance;
    water.SetFloat(kSpecularIntensity, sheen.specular);
    water.SetFloat(kReflectionProbeStrength, sheen.reflection);
    water.SetColor(kSpecularColor, sheen.color);
}

WaterWeatherControl::Sheen WaterWeatherControl::SheenAt(float hour) const {
    const Sheen night{kNightSpecular, 0, kNightColor};
    const Sheen sunset{_daySheen.specular, _daySheen.reflection, kSunsetColor};
    // Night starts this span and ends the last one, so the sheen doesn't jump when the clock wraps
    // at midnight.
    if (hour < kAfternoon) return Sheen::Between(night, _daySheen, InverseLerp(kMorning, kFullDay, hour));
    // The two differ in colour alone. Hour 16 gives 0.5, which the easing leaves as it is.
    if (hour < kSunset) return Sheen::Between(_daySheen, sunset, InverseLerp(kAfternoon, kSunset, hour));
    return Sheen::Between(sunset, night, InverseLerp(kSunset, kNight, hour));
}

WaterWeatherControl::Sheen WaterWeatherControl::Sheen::Between(const Sheen& from, const Sheen& to, float t) {
    const float eased = SmoothStep(t);
    return {Lerp(from.specular, to.specular, eased), Lerp(from.reflection, to.reflection, eased),
            Lerp(from.color, to.color, eased)};
}

}  // namespace Game
