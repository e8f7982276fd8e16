// Scenery that `lit` cannot draw.
//
// SEA_FLOOR  keeps the mesh centred under the camera.
// PLANKS     takes lamplight where its vertices' opacity is low.
// GULLS      flies each bird in a circle of its own by day. The object's scale only widens the bounds.
// WINDOW     is blue glass by day, and shines in its vertex colour at night.
// LAMP_DARK, LAMP_LIT, LAMP_BEAM  are the lighthouse's lamp: _EMISSION swaps the first for the other two.
#include "common.glsl"
#include "world/daylight.glsl"

varying vec4 vColor;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition(LocalToWorld());
    vec4 color = vec4(aColor.rgb * LightOn(WorldNormal(LocalToWorld())), 1.0);
#if defined(SEA_FLOOR)
    world.xz += uCameraPosition.xz;
#elif defined(PLANKS)
    color.rgb += aColor.rgb * Lamplight() * (1.0 - aColor.a);
#elif defined(GULLS)
    float bird = aUv.x, angle = uTime * (0.42 - 0.2 * bird) + bird * 23.0;
    float flap = sin(uTime * 7.0 + bird * 40.0) * smoothstep(-0.3, 0.4, sin(uTime * 0.6 + bird * 17.0));
    vec3 body = aPosition * (1.0 - Darkness()) + vec3(9.0 + 17.0 * bird, 3.0 * sin(bird * 31.0 + uTime * 0.3), 0.0);
    body.y += (aPosition.x * 0.3 + aPosition.x * aPosition.x * flap * 0.45) * (1.0 - Darkness());
    body.xz = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * body.xz;
    world = LocalToWorld()[3].xyz + body;
    color.rgb = aColor.rgb * LightOn(uToSun);
#elif defined(WINDOW)
    color.rgb = mix(vec3(0.45, 0.75, 0.95) * LightOn(aNormal), aColor.rgb, smoothstep(0.0, 0.4, Darkness()));
#elif defined(LAMP_LIT)
    color = aColor;
#elif defined(LAMP_BEAM)
    float angle = uTime * 0.6;
    vec2 swept = mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * aPosition.xz;
    world = LocalToWorld()[3].xyz + vec3(swept.x, aPosition.y, swept.y);
    color = vec4(aColor.rgb, aColor.a * mix(0.5, 1.0, Darkness()));
#endif
    vColor = vec4(mix(color.rgb, Haze(), FogAt(world)), color.a);
    gl_Position = ToClip(world);

#if defined(_EMISSION) && defined(LAMP_DARK) || !defined(_EMISSION) && (defined(LAMP_LIT) || defined(LAMP_BEAM))
    gl_Position = kNowhere;
#endif
}
#endif

#ifdef FRAGMENT
void main() {
    fragColor = vColor;
}
#endif
