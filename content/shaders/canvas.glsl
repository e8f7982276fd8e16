// The UI canvas, in screen pixels. One of PLAIN, BOX, PICTURE and GLYPHS is defined. The result is premultiplied.

#ifdef VERTEX
#define varying out
#else
#define varying in
#endif

varying vec4 vColor;
varying vec2 vUv;
flat varying vec4 vBox;  // Half the width and height, the corner radius, the border's width.
flat varying vec4 vBorderColor;
flat varying float vSwell;
flat varying vec4 vClip;

#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aBox;
layout(location = 4) in vec4 aBorderColor;
layout(location = 5) in float aSwell;
layout(location = 6) in vec4 aClip;

uniform vec2 uScreenSize;

void main() {
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vUv = aUv;
    vBox = aBox;
    vBorderColor = vec4(aBorderColor.rgb * aBorderColor.a, aBorderColor.a);
    vSwell = aSwell;
    vClip = aClip;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
#include "glyphs.glsl"

uniform sampler2D uTexture;

layout(location = 0) out vec4 fragColor;

float BoxCoverage(vec2 point, vec2 halfSize, float radius, float pixelsPerUnit) {
    vec2 beyond = abs(point) - halfSize + radius;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
    return clamp(0.5 - outside * pixelsPerUnit, 0.0, 1.0);
}

vec4 Paint() {
#if defined(PLAIN)
    return vColor;
#elif defined(BOX)
    vec2 stepX = dFdx(vUv);
    float pixelsPerUnit = inversesqrt(max(dot(stepX, stepX), 1e-8));
    float whole = BoxCoverage(vUv, vBox.xy, vBox.z, pixelsPerUnit);
    vec2 lip = vec2(0.0, 0.5 * vSwell);
    vec2 innerSize = vBox.xy - vBox.w - lip;
    float innerRadius = clamp(vBox.z - vBox.w, 0.0, min(innerSize.x, innerSize.y));
    float inner = min(BoxCoverage(vUv - lip, innerSize, innerRadius, pixelsPerUnit), whole);
    return vColor * inner + vBorderColor * (whole - inner);
#elif defined(PICTURE)
    vec4 texel = texture(uTexture, vUv);
    return vColor * vec4(texel.rgb * texel.a, texel.a);
#else
    return vColor * GlyphCoverage(uTexture, vUv, vSwell);
#endif
}

void main() {
    vec2 inside = step(vClip.xy, gl_FragCoord.xy) * step(gl_FragCoord.xy, vClip.zw);
    fragColor = Paint() * (inside.x * inside.y);
}
#endif
