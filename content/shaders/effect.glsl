// Lines, trails, sprites, particles and shadows: vertex colours times _Color, fogged per vertex.
//
// TEXTURED  times _MainTex, of which _MainTexArea (x, y, width, height) picks a part.
// DISC      fades out towards a circle; _Hardness, from 1 up, sharpens the edge.
// RING      as DISC, but hollow.
// STRIP     fades out towards the two long edges of a ribbon.
// DAYLIT    takes on the light that falls on level ground, so that it darkens at night.
// ADDITIVE  for additive blending: fades out in fog instead of taking its colour.
#include "common.glsl"

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTexArea;

void main() {
    vec3 world = WorldPosition(LocalToWorld());
    vColor = aColor * aTint * _Color;
#ifdef DAYLIT
    vColor.rgb *= min(LightOn(vec3(0.0, 1.0, 0.0)), 1.0);
#endif
#if defined(ADDITIVE) || defined(TEXTURED)
    vColor.a *= 1.0 - FogAt(world);
#else
    vColor.rgb = mix(vColor.rgb, Haze(), FogAt(world));
#endif
#ifdef TEXTURED
    vUv = _MainTexArea.xy + aUv * _MainTexArea.zw;
#else
    vUv = aUv * 2.0 - 1.0;
#endif
    gl_Position = ToClip(world);
}
#endif

#ifdef FRAGMENT
uniform sampler2D _MainTex;
uniform float _Hardness;

void main() {
    fragColor = vColor;
#if defined(TEXTURED)
    fragColor *= texture(_MainTex, vUv);
#elif defined(DISC)
    fragColor.a *= clamp((1.0 - dot(vUv, vUv)) * _Hardness, 0.0, 1.0);
#elif defined(RING)
    fragColor.a *= clamp((1.0 - abs(dot(vUv, vUv) - 0.8) * 5.0) * _Hardness, 0.0, 1.0);
#elif defined(STRIP)
    fragColor.a *= clamp((1.0 - vUv.y * vUv.y) * _Hardness, 0.0, 1.0);
#endif
}
#endif
