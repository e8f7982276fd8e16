// Reads the font's atlas of distance fields. For the fragment stage.

// How much of this pixel a glyph covers, once it is thickened by `swell`.
float GlyphCoverage(sampler2D atlas, vec2 uv, float swell) {
    const float kFieldTexels = 24.0;  // From 0 to 1: twice Font::kSpread.
    float texelsPerPixel = 0.5 * (length(dFdx(uv)) + length(dFdy(uv))) * float(textureSize(atlas, 0).x);
    // From far away the soft edge would reach the rim of the quad and show it.
    float softness = clamp(texelsPerPixel / kFieldTexels, 1e-4, 2.0 * (0.5 - swell));
    return clamp((textureLod(atlas, uv, 0.0).a - 0.5 + swell) / softness + 0.5, 0.0, 1.0);
}
