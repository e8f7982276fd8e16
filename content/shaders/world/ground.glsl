// An island's ground. Sand, turf, trails and shadows are cut from the smooth fields of its map (see
// tools/assetgen/world/Maps.cpp), and each facet brings the colour of its own turf.
#include "common.glsl"
#include "world/daylight.glsl"

varying vec4 vPlace;  // On the map, then the depth under water from 0 to 1, then the fog.
flat varying vec3 vTurf;
flat varying vec3 vLight;
flat varying vec3 vShade;
flat varying vec3 vLamplight;
flat varying vec3 vHaze;

#ifdef VERTEX
const float kMapSpan = 256.0;

void main() {
    vec3 world = WorldPosition(LocalToWorld());
    vPlace = vec4(aPosition.xz / kMapSpan + 0.5, -world.y / 9.5, FogAt(world));
    vTurf = aColor.rgb;
    vLight = LightOn(aNormal);
    vShade = vLight * mix(vec3(0.72, 0.79, 0.9), vec3(0.9), max(Overcast(), Darkness() * 0.6));
    vLamplight = Lamplight();
    vHaze = Haze();
    gl_Position = ToClip(world);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _Map;
uniform vec3 _Sand, _Trail;

const vec3 kAbyss = vec3(0.169, 0.498, 0.659);

void main() {
    vec4 map = texture(_Map, vPlace.xy);
    vec2 sharpness = 1.0 / (fwidth(map.rg) + 0.004);
    vec4 growth = clamp((map.r - vec4(0.2, 0.5, 0.58, 0.8)) * sharpness.x + 0.5, 0.0, 1.0);
    vec3 wear = clamp((map.g - vec3(0.5, 0.58, 0.8)) * sharpness.y + 0.5, 0.0, 1.0);

    vec3 color = mix(_Sand * (0.91 + 0.09 * growth.x), vTurf * (0.9 + 0.1 * growth.z - 0.05 * growth.w), growth.y);
    color = mix(color, _Trail * (0.93 + 0.07 * wear.y - 0.07 * wear.z), wear.x);
    color = mix(color, kAbyss, clamp(vPlace.z, 0.0, 1.0));
    color *= mix(vLight, vShade, clamp(map.b * 3.5 - 1.1, 0.0, 1.0)) + vLamplight * (1.0 - map.a);
    fragColor = vec4(mix(color, vHaze, vPlace.w), 1.0);
}
#endif
