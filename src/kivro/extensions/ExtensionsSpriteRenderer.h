#pragma once

#include "host/render/SpriteRenderer.h"

namespace Kivro::ExtensionsSpriteRenderer {

// Keeps the rest of the colour.
inline void SetAlpha(host::SpriteRenderer& renderer, float alpha) {
    renderer.color.a = alpha;
}

}  // namespace Kivro::ExtensionsSpriteRenderer
