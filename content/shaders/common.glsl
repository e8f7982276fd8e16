// What every shader of the 3D scene starts from.
//
// One file holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`. A material's keywords arrive as #defines.
// Uniforms whose names start with '_' are properties: they come from the renderer's block, the material or the globals.
// A sampler `_XDepth` gets the depth of the render texture `_X`. Transparent surfaces may sample `_CameraDepthTexture`,
// the depth of the opaque ones, if the camera has its Depth flag; that costs a copy of the depth buffer.
//
// Colours are display colours throughout. Without a GPU each fragment instruction counts, so work per vertex.

layout(std140) uniform Frame {
    mat4 uWorldToClip;
    mat4 uClipToWorld;
    vec3 uCameraPosition;
    float uTime;  // Seconds of game time.
    vec3 uCameraForward;
    float uNearPlane;
    vec3 uToSun;  // Of unit length.
    float uFarPlane;
    vec3 uSunColor;  // Black if there is no sun.
    float uFogStart;
    vec3 uFogColor;
    float uFogScale;  // 1 / (end - start), or 0 without fog.
    vec3 uAmbientSky;     // The light on a face that looks up.
    float uOpenAir;       // 1 where the hour, the weather and the sea change the light; else 0.
    vec4 uAmbientGround;  // The light on a face that looks down.
    vec2 uScreenSize;     // Of what is being drawn to, in pixels.
    vec2 uPixelSize;      // 1 / uScreenSize: gl_FragCoord.xy * uPixelSize runs from 0 to 1.
};

// `varying vec4 vColor;` declares a value that the vertex stage hands to the fragment stage.
#ifdef VERTEX
#define varying out
#else
#define varying in
layout(location = 0) out vec4 fragColor;
#endif

// How much of a point the fog hides, from 0 to 1.
float FogAt(vec3 world) {
    return clamp((distance(world, uCameraPosition) - uFogStart) * uFogScale, 0.0, 1.0);
}

bool IsUnderWater() {
    return uOpenAir > 0.0 && uCameraPosition.y < -0.05;
}

// 0 in fair weather and 1 in rain or fog. The weather only brings the fog closer, so the gloom follows from that.
float Overcast() {
    return IsUnderWater() ? 0.0 : uOpenAir * smoothstep(1.0 / 800.0, 1.0 / 450.0, uFogScale);
}

// The colour that things fade into: the fog's, but greyer in bad weather and sea-green under water.
vec3 Haze() {
    float brightness = dot(uFogColor, vec3(0.3, 0.5, 0.2));
    if (IsUnderWater()) return vec3(0.08, 0.56, 0.72) * (0.25 + 0.8 * brightness);
    return mix(uFogColor, brightness * vec3(0.8, 0.85, 0.91), 0.8 * Overcast());
}

// The light of the sun and the sky on a face. The sky's takes on the fog's colour, which is how night falls.
vec3 LightOn(vec3 normal) {
    vec3 ambient = mix(uAmbientGround.rgb, uAmbientSky.rgb, normal.y * 0.5 + 0.5);
    if (uOpenAir > 0.0) ambient *= 0.38 + 0.68 * uFogColor;
    vec3 light = ambient + uSunColor * (max(dot(normal, uToSun), 0.0) * (1.0 - 0.55 * Overcast()));
    return IsUnderWater() ? light * vec3(0.85, 1.02, 1.12) : light;
}

// Metres in front of a perspective camera with these planes, from a value of its depth texture.
float EyeDepth(float depth, float nearPlane, float farPlane) {
    return nearPlane * farPlane / (farPlane - depth * (farPlane - nearPlane));
}

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 10) in vec4 aTint;  // Of the whole instance.

#ifdef SKINNED
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
uniform mat4 uBones[MOST_BONES];

mat4 LocalToWorld() {
    mat4 blend = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y;
    if (aWeights.z + aWeights.w > 0.0) blend += uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
    return blend;
}
#else
layout(location = 6) in mat4 aModel;

mat4 LocalToWorld() {
    return aModel;
}
#endif

vec3 WorldPosition(mat4 localToWorld) {
    return (localToWorld * vec4(aPosition, 1.0)).xyz;
}

// Dividing by the squared scale keeps the normals of a stretched object square to its faces.
vec3 WorldNormal(mat4 localToWorld) {
    mat3 axes = mat3(localToWorld);
    vec3 squaredScale = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    return normalize(axes * (aNormal / max(squaredScale, 1e-12)));
}

// A position outside every view, for what a shader hides.
const vec4 kNowhere = vec4(2.0, 2.0, 2.0, 1.0);

vec4 ToClip(vec3 world) {
    return uWorldToClip * vec4(world, 1.0);
}

// For a sky, which is a grid laid over the whole view: where this vertex goes, and the way it looks.
vec4 SkyPosition() {
    return vec4(aPosition.xy, 1.0, 1.0);
}

vec3 SkyDirection() {
    vec4 nearPoint = uClipToWorld * vec4(aPosition.xy, -1.0, 1.0);
    vec4 farPoint = uClipToWorld * vec4(aPosition.xy, 0.99, 1.0);
    return normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
}
#endif
