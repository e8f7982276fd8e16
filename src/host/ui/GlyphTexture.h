#pragma once

#include <memory>

#include "host/render/Texture.h"

namespace host {

// The font's atlas as a texture, with every glyph that has been asked for so far.
const std::shared_ptr<Texture>& GlyphTexture();

}  // namespace host
