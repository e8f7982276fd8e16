// Clouds that circle slowly round the camera, take the colours of the hour and turn grey in bad weather.
#include "common.glsl"
#include "world/daylight.glsl"

varying vec4 vColor;

#ifdef VERTEX
uniform float _Drift;  // Radians a second.

void main() {
    float angle = uTime * _Drift;
    mat2 turn = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
    vec3 offset = aPosition, normal = aNormal;
    offset.xz = turn * offset.xz;
    normal.xz = turn * normal.xz;

    vec3 lit = min(uFogColor * 0.75 + uSunColor * 0.5 + mix(0.2, 0.08, Darkness()), 1.0);
    vec3 shaded = mix(lit, uFogColor * vec3(0.85, 0.85, 1.0), 0.6);
    vec3 color = mix(shaded, lit, smoothstep(-0.6, 0.6, dot(normal, uToSun)));
    color = mix(color, Haze() * (0.62 + 0.1 * normal.y), Overcast());
    float hidden = smoothstep(1.0 / 400.0, 1.0 / 150.0, uFogScale);
    vColor = vec4(mix(color, Haze(), hidden), 1.0);
    gl_Position = hidden < 1.0 ? ToClip(offset + vec3(uCameraPosition.x, 0.0, uCameraPosition.z)) : kNowhere;
}
#endif

#ifdef FRAGMENT
void main() {
    fragColor = vColor;
}
#endif
