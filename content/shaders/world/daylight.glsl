// The course of the day, which the sky and the sea must agree on.

// The sun by day and the moon by night cross the same low arc in the north, in view from the harbour's pier.
vec3 ToSkyLight(float hour) {
    bool isDay = hour >= 5.4 && hour < 19.0;
    float across = isDay ? (hour - 5.4) / 13.6 : mod(hour - 19.0, 24.0) / 10.4;
    float bearing = mix(0.95, 0.0, across);
    float height = sin(across * 3.1416) * (isDay ? 0.5 : 0.4) - 0.06;
    return normalize(vec3(sin(bearing), height, cos(bearing)));
}

// 0 by day and 1 at night. The clock changes only the colours of the sun and the fog, so this goes by the fog's.
float Darkness() {
    return 1.0 - smoothstep(0.25, 0.7, max(uFogColor.r, uFogColor.g));
}

// What a lamp adds to the light right under it.
vec3 Lamplight() {
    return vec3(0.68, 0.5, 0.14) * Darkness();
}

// Three numbers from 0 to 1 that look unrelated to a whole-numbered cell's neighbours'.
vec3 Hash(vec2 cell) {
    vec3 mixed = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    mixed += dot(mixed, mixed.yxz + 33.33);
    return fract((mixed.xxy + mixed.yzz) * mixed.zyx);
}
