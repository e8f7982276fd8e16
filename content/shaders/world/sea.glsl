// The sea. The mesh carries only the long swell; the facets, the foam and the glints are drawn pixel by pixel, from
// world positions alone, so tiles meet without a seam. Depths come from the chart that tools/assetgen/world paints.
#include "common.glsl"
#include "world/daylight.glsl"

uniform vec3 _DepthShallow, _DepthMiddle, _DepthDeep;
uniform vec3 _EffectCenter;  // Round it, as round the camera, the water is clear enough to show a swimmer.

varying vec4 vWorld;  // And the fog.
flat varying vec3 vLight;
flat varying vec3 vTint;  // The light in the water, which stays blue under a red sky.
flat varying vec3 vHaze;
flat varying vec3 vMirrored;  // The low sky. Under a red one it is rosier than the haze, which would turn the water grey.
flat varying vec4 vGlint;    // Its colour, and the strength of the sky's reflection.
flat varying vec3 vToLight;
flat varying vec4 vRhythm;   // A turning unit vector, the phase of the surf, and the tilt from which a facet has a crest.

#ifdef VERTEX
// The last key hour that the clock passed, when it did, and the seconds that the change of light takes.
uniform float _TimeOfDay, _TransitionStartHour, _TransitionStartTime, _TransitionDuration;
uniform float _SunriseToNight;  // The sky's hour over 24.
uniform vec3 _FakeLightDir;  // Towards the light that shades the water.
uniform vec3 _SpecularColor;
uniform float _SpecularIntensity, _ReflectionProbeStrength, _SwellHeight;

// The sea breeze, from 0 to 1: it rises in the morning, freshens in the afternoon, and dies away through the night.
float Breeze() {
    float hour = _TimeOfDay;
    vec2 change = hour == 15.0 ? vec2(0.7, 1.0) : hour == 17.0 ? vec2(1.0, 0.5) : hour == 20.0 ? vec2(0.5, 0.3) : vec2(0.3, 0.7);
    if (_TransitionDuration <= 0.0 || _TransitionStartHour != hour) return change.y;
    return mix(change.x, change.y, clamp((uTime - _TransitionStartTime) / _TransitionDuration, 0.0, 1.0));
}

void main() {
    vec3 world = WorldPosition(LocalToWorld());
    bool isHorizon = aColor.a == 0.0;
    if (isHorizon) {
        world = aPosition + vec3(uCameraPosition.x, 0.0, uCameraPosition.z);
    } else {
        world.y += _SwellHeight * (sin(world.x * 0.19 + uTime * 1.1) + sin(world.z * 0.23 + world.x * 0.07 + uTime * 0.9));
    }
    vWorld = vec4(world, FogAt(world));
    vHaze = Haze();
    vLight = LightOn(normalize(vec3(0.0, 4.0, 0.0) + _FakeLightDir));
    vTint = vec3(vLight.r, min(vLight.g, vLight.b), max(vLight.g, vLight.b)) * (1.0 - 0.12 * Overcast());
    vToLight = ToSkyLight(_SunriseToNight * 24.0);
    vec3 glint = _SpecularColor * _SpecularIntensity * mix(uSunColor * vec3(2.2, 1.8, 1.6), vec3(0.4, 0.45, 0.5), Darkness());
    float dusk = clamp((uFogColor.r - uFogColor.b) * 2.5, 0.0, 1.0) * (1.0 - Overcast());
    glint *= mix(vec3(1.0), vec3(1.0, 1.1, 0.1), dusk);
    vGlint = vec4(glint * (1.0 - Overcast()), mix(_ReflectionProbeStrength, 0.85, dusk));
    vMirrored = vHaze * mix(vec3(1.0), vec3(1.0, 0.8, 1.05), dusk);
    vRhythm = vec4(cos(uTime * 1.3), sin(uTime * 1.3), fract(uTime * 0.16), mix(1.0, 0.72, Breeze()));
    gl_Position = ToClip(world);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _Chart, _GrabTexture;
uniform float _Refraction;

const vec2 kChartCorner = vec2(-160.0);
const float kChartSpan = 640.0;

// A wave between -1 and 1 with a period of 1, at a fraction of the cost of a sine.
vec2 Zigzag(vec2 phase) {
    return abs(fract(phase) - 0.5) * 4.0 - 1.0;
}

void main() {
    vec3 view = vWorld.xyz - uCameraPosition;
    float closeness = inversesqrt(dot(view, view));
    view *= closeness;

    // A lattice of triangles, swaying, each of which rocks to a beat of its own.
    vec2 lattice = vec2(vWorld.x * 0.55 + vWorld.z * 0.42, vWorld.z * 0.84);
    lattice += Zigzag(lattice.yx * vec2(0.23, 0.31) + vRhythm.z) * 0.22;
    vec2 within = fract(lattice);
    vec3 chance = Hash(floor(lattice) + (within.x > within.y ? 57.0 : 0.0)) * 2.0 - 1.0;
    float detail = clamp(closeness * 45.0 - 0.2, 0.0, 1.0);
    vec2 tilt = vec2(dot(chance.xy, vRhythm.xy), dot(chance.yz, vRhythm.yx)) * detail;

    vec3 chart = texture(_Chart, (vWorld.xz - kChartCorner) / kChartSpan).rgb;
    float depth = chart.r * chart.r * 10.5 - 0.5 + vWorld.y;

    vec3 water = mix(_DepthShallow, _DepthMiddle, clamp(depth * 0.28, 0.0, 1.0));
    water = mix(water, _DepthDeep, clamp(depth * 0.155 - 0.5, 0.0, 1.0)) * vTint;
    vec3 seabed = texture(_GrabTexture, gl_FragCoord.xy * uPixelSize + tilt * min(closeness, 0.1) * _Refraction).rgb;
    float clarity = clamp(0.5 - depth * 0.05, 0.0, 1.0) * clamp(closeness * 70.0 - 0.65, 0.0, 1.0);
    vec3 color = mix(water, seabed * vec3(0.74, 1.0, 1.14), clarity) * (1.0 + tilt.x * (0.045 + chart.r * 0.035) - chart.b * 0.2);

    float grazing = 1.0 - abs(view.y);
    grazing *= grazing;
    color = mix(color, vMirrored, min(grazing * grazing * vGlint.a * (1.0 + tilt.y * 0.6), 1.0));

    // The light's path over the water: narrow across, long towards the horizon, and broken up by the facets.
    vec3 miss = (vec3(view.x + tilt.x * 0.13, -view.y + tilt.y * 0.25, view.z) - vToLight) * vec3(7.5, 3.6, 7.5);
    float glint = clamp(1.0 - dot(miss, miss), 0.0, 1.0);
    color += vGlint.rgb * glint * glint * clamp(1.15 - closeness * 11.0 - chart.b, 0.0, 1.0);

    // A fringe on the shore and round whatever stands in the water, and lines of surf that roll in.
    float ragged = depth + tilt.x * 0.035;
    float fringe = clamp(max(0.2 - ragged, (chart.g - 0.62 + tilt.y * 0.08) * 0.4) * 30.0, 0.0, 1.0);
    float surf = clamp((fract(ragged * -1.3 - vRhythm.z) - 0.8) * 20.0, 0.0, 1.0) * clamp(1.5 - depth * 1.5, 0.0, 0.75);
    // Further out, a few facets catch a white crest along one edge as they rock.
    float crest = clamp(((tilt.x - vRhythm.w) * 2.4 * within.x * (1.0 - within.x) - within.y) * 25.0, 0.0, 0.6);
    float foam = max(max(fringe * 0.85, surf), crest);
    color = mix(color, vLight, foam);

    vec2 fromCentre = vWorld.xz - _EffectCenter.xz;
    float seeThrough = clamp(max(closeness * 3.0 - 0.1, 0.25 - dot(fromCentre, fromCentre) * 0.004), 0.0, 0.25 - view.y * 0.3);
    float opacity = min(1.0 - seeThrough * (1.0 - foam), depth * 20.0 + 0.5);

    // From below it is a bright, rippling ceiling.
    vec3 ceiling = mix(_DepthDeep, _DepthShallow + 0.12, clamp(view.y * 1.1 + 0.25 + tilt.x * 0.22, 0.0, 1.0)) * vLight;
    color = gl_FrontFacing ? color : mix(ceiling, vLight, foam * 0.5);
    fragColor = vec4(mix(color, vHaze, vWorld.w), gl_FrontFacing ? opacity : 0.93);
}
#endif
