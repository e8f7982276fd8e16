/*
 * Tracks the enabled lights in a running list, from which Sun picks one.
 */
#include "host/render/DirectionalLight.h"

#include "host/scene/RunningList.h"

namespace host {

Ref<DirectionalLight> DirectionalLight::Sun() {
    Ref<DirectionalLight> sun;
    // Each light overwrites the one before, so the last in the list remains; with none running,
    // the result stays empty.
    RunningList<DirectionalLight>::Get().ForEach([&](DirectionalLight& light) { sun = light; });
    return sun;
}

void DirectionalLight::Describe(Fields& field) {
    field("color", color);
    field("intensity", intensity);
}

void DirectionalLight::OnEnable() {
    RunningList<DirectionalLight>::Get().Add(*this);
}

void DirectionalLight::OnDisable() {
    RunningList<DirectionalLight>::Get().Remove(*this);
}

}  // namespace host
