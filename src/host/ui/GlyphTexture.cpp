/*
 * Keeps one texture of the atlas's full size and refreshes it when the font's version has moved
 * since the last call.
 */
#include "host/ui/GlyphTexture.h"

#include "host/core/Immortal.h"
#include "host/ui/Font.h"

namespace host {

const std::shared_ptr<Texture>& GlyphTexture() {
    static Immortal<std::shared_ptr<Texture>> texture;
    static int version = 0;
    if (!*texture)
        *texture = std::make_shared<Texture>(Vec2i(Font::kAtlasSize), TextureFormat::Alpha, Sampling{.mipmaps = false});

    const Font& font = Font::Get();
    // Both versions start at 0, so nothing is copied before a first glyph exists.
    if (std::exchange(version, font.AtlasVersion()) != font.AtlasVersion()) {
        std::ranges::copy(font.AtlasRows(), (*texture)->EditPixels().begin());
    }
    return *texture;
}

}  // namespace host
