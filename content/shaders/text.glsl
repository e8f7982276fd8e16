// A label in the scene: unlit, and fading into the fog.
#include "common.glsl"

varying vec4 vColor;
varying vec3 vGlyph;  // The place in the atlas, and the swell.

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition(LocalToWorld());
    vColor = aColor * aTint;
    vColor.a *= 1.0 - FogAt(world);
    vGlyph = vec3(aUv, aNormal.x);
    gl_Position = ToClip(world);
}
#endif

#ifdef FRAGMENT
#include "glyphs.glsl"

uniform sampler2D _Glyphs;

void main() {
    fragColor = vec4(vColor.rgb, vColor.a * GlyphCoverage(_Glyphs, vGlyph.xy, vGlyph.z));
}
#endif
