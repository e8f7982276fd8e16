// Vertex colours times _Color, lit and fogged per vertex.
//
// SELF_LIT   ignores the light.
// TWO_SIDED  lights thin leaves from either side.
// _EMISSION  adds _EmissionColor.
#include "common.glsl"

varying vec4 vColor;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec3 _EmissionColor;

void main() {
    mat4 localToWorld = LocalToWorld();
    vec3 world = WorldPosition(localToWorld);
    vec4 color = aColor * aTint * _Color;
#ifndef SELF_LIT
    vec3 normal = WorldNormal(localToWorld);
#ifdef TWO_SIDED
    normal = faceforward(normal, -uToSun, normal);
#endif
    color.rgb = min(color.rgb * LightOn(normal), 1.0);
#endif
#ifdef _EMISSION
    color.rgb += _EmissionColor;
#endif
    vColor = vec4(mix(color.rgb, Haze(), FogAt(world)), color.a);
    gl_Position = ToClip(world);
}
#endif

#ifdef FRAGMENT
void main() {
    fragColor = vColor;
}
#endif
