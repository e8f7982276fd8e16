// The sky through the day. Its colours are worked out at the corners of the grid; only the sun, the moon and the stars
// are drawn pixel by pixel.
#include "common.glsl"
#include "world/daylight.glsl"

uniform float _SunriseToNight;  // The hour over 24.
uniform float _BlendToRainy;
uniform float _FogPosition;  // How far up the fog reaches: 0 is the horizon and 1 the zenith.

varying vec3 vDirection;
varying vec3 vSky;
flat varying vec4 vHaze;   // Its colour, and 1 over its height.
flat varying vec4 vDisc;   // The direction of the sun or the moon, and the chord that its radius spans.
flat varying vec4 vShine;  // Its colour and opacity.
flat varying float vStars;

#ifdef VERTEX
uniform vec3 _DayZenith, _DayLow, _DuskZenith, _DuskLow, _NightZenith, _NightLow, _RainZenith;

void main() {
    float hour = _SunriseToNight * 24.0;
    float day = smoothstep(6.0, 7.6, hour) - smoothstep(16.0, 17.8, hour);
    float night = 1.0 - smoothstep(4.4, 5.9, hour) + smoothstep(18.3, 19.8, hour);
    float clear = (1.0 - _BlendToRainy) * (1.0 - 0.7 * Overcast());
    vec3 zenith = mix(mix(_DuskZenith, _DayZenith, day), _NightZenith, night);
    vec3 low = mix(mix(_DuskLow, _DayLow, day), _NightLow, night);

    vDirection = SkyDirection();
    vec3 toLight = ToSkyLight(hour);
    bool isSun = hour >= 5.4 && hour < 19.0;
    vec3 shine = isSun ? mix(vec3(1.0, 0.86, 0.5), vec3(1.0, 0.97, 0.8), day) : vec3(0.9, 0.95, 1.0);
    float glow = pow(max(dot(vDirection, toLight), 0.0), 14.0) * mix(0.5, 0.14, max(day, night)) * smoothstep(-0.06, 0.0, toLight.y);
    vSky = mix(mix(low, zenith, smoothstep(0.0, 0.5, vDirection.y)), shine, glow);
    vSky = mix(vSky, mix(Haze() * 0.8, _RainZenith * uFogColor.b, smoothstep(0.0, 0.35, vDirection.y)), _BlendToRainy);

    vHaze = vec4(Haze(), IsUnderWater() ? 0.0 : 1.0 / max(_FogPosition, 0.01));
    vDisc = vec4(toLight, isSun ? 0.062 : 0.045);
    vShine = vec4(shine, clear);
    vStars = night * clear;
    gl_Position = SkyPosition();
}
#endif

#ifdef FRAGMENT
void main() {
    vec3 direction = normalize(vDirection);

    vec2 field = direction.xz * (48.0 / (1.0 + abs(direction.y)));
    vec3 chance = Hash(floor(field));
    vec2 fromStar = fract(field) - 0.2 - 0.6 * chance.xy;
    float star = clamp(chance.z * 3.0 - 1.7 - dot(fromStar, fromStar) * 150.0, 0.0, 1.0) * vStars;

    float radii = distance(direction, vDisc.xyz) / vDisc.w;
    float disc = clamp((1.0 - radii) * 30.0, 0.0, 1.0);
    float halo = clamp((1.6 - radii) * 30.0, 0.0, 1.0) * 0.2;

    float clear = clamp(direction.y * vHaze.a, 0.0, 1.0);
    vec3 color = mix(vHaze.rgb, vSky + star, clear * (2.0 - clear));
    fragColor = vec4(mix(color, vShine.rgb, max(disc, halo) * vShine.a * min(clear * 12.0, 1.0)), 1.0);
}
#endif
