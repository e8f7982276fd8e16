// A plain sky: the fog's colour at the horizon, _ZenithColor overhead, and a disc for the sun.
#include "common.glsl"

varying vec3 vDirection;

#ifdef VERTEX
void main() {
    vDirection = SkyDirection();
    gl_Position = SkyPosition();
}
#endif

#ifdef FRAGMENT
uniform vec3 _ZenithColor;
uniform vec3 _SunColor;

const float kSunEdge = 0.9975;  // The cosine of its radius.

void main() {
    vec3 direction = normalize(vDirection);
    float haze = 1.0 - clamp(direction.y * 1.6, 0.0, 1.0);
    vec3 color = mix(_ZenithColor, uFogColor, haze * haze);
    float sun = clamp((dot(direction, uToSun) - kSunEdge) * 8000.0, 0.0, 1.0);
    fragColor = vec4(mix(color, _SunColor, sun), 1.0);
}
#endif
