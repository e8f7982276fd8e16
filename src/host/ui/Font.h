#pragma once

#include <memory>
#include <span>

#include "host/core/Geometry.h"

namespace host {

// The game's one typeface. Lengths are in ems. Glyphs are kept as distance fields, which stay smooth at every size, in
// an atlas that fills as they are first drawn; measuring draws nothing.
class Font {
public:
    static constexpr int kAtlasSize = 2048;
    static constexpr int kTexelsPerEm = 56;
    // How many texels the field reaches beyond an outline. It runs from 0 out there, through 0.5, to 1 as far inside.
    static constexpr int kSpread = 12;

    // A glyph's quad, from the pen on the baseline, and its place in the atlas. Empty for a blank.
    struct Picture {
        Rect area;
        Rect uv;
    };

    // Raises an Error if the font's file cannot be read.
    static Font& Get();

    Font();
    ~Font();

    float Ascent() const;
    float Descent() const;
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    const Picture& PictureOf(char32_t character);

    // The rows of the atlas that are in use, a byte to a texel, and a number that changes whenever they do.
    std::span<const uint8_t> AtlasRows() const;
    int AtlasVersion() const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
};

}  // namespace host
