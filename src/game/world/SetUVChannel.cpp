/*
 * Passes the UV channel to the renderer through its property block rather than its material, and
 * does nothing on an object without a renderer.
 */
#include "game/world/SetUVChannel.h"

#include "host/render/Renderer.h"

namespace Game {

void SetUVChannel::Describe(host::Fields& field) {
    field("uvChannelIndex", uvChannelIndex);
    field("shadowMode", shadowMode);
}

void SetUVChannel::ApplySetting() {
    const host::Ref<host::Renderer> renderer = GetComponent<host::Renderer>();
    if (!renderer) return;
    renderer->properties.SetFloat("_UVChannelIndex", static_cast<float>(uvChannelIndex));
    renderer->castsShadows = shadowMode != ShadowMode::Off;
}

}  // namespace Game
