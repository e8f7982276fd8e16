#pragma once

#include "host/content/Fields.h"

namespace host {

// Where particles start and which way they set off, in the space of their system's object.
enum class ParticleShape {
    Cone,    // On a level disc of `radius`, heading up and as much as `angle` outwards.
    Sphere,  // Inside `radius`, heading outwards.
    Ring,    // On a level circle of `radius`, heading up and exactly `angle` outwards.
    Box,     // Inside `box`, heading up.
};

enum class ParticleFacing {
    Billboard,  // Turned to the camera.
    Stretched,  // Drawn out along its way, like rain.
    Flat,       // Level, like a ripple.
};

// Whether particles stay behind or move with their object.
enum class ParticleSpace { World, Local };

struct ParticleBurst {
    void Describe(Fields& field);

    float time = 0;  // Seconds into each round.
    int count = 0;
};

// How a particle system behaves. Each Vec2 is a range to draw from: `[least, most]`, or one number.
struct ParticleSettings {
    void Describe(Fields& field);

    bool playOnEnable = true;
    float headStart = 0;  // Seconds that a system which plays on enable has already run by then.
    bool looping = true;
    float duration = 1;  // Seconds in one round.
    float rate = 0;      // Particles a second.
    std::vector<ParticleBurst> bursts;
    int mostParticles = 500;

    ParticleShape shape = ParticleShape::Cone;
    float radius = 0;
    float angle = 0;
    Vec3 box{1};
    ParticleSpace space = ParticleSpace::World;

    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec3 velocity;      // Added at the start, in the space that particles live in.
    float gravity = 0;  // As a share of the world's.
    float drag = 0;     // The sharpness with which they slow down.
    Vec2 rotation;
    Vec2 spin;  // Degrees a second.

    Vec2 size{0.2f};
    Curve<float> sizeOverLife{1.0f};
    Gradient color{kWhite};  // Each particle takes the colour at a random place from 0 to 1.
    Gradient colorOverLife{kWhite};
    ParticleFacing facing = ParticleFacing::Billboard;
    float stretch = 0.05f;  // A stretched particle is longer by the way it covers in this many seconds.
    // Nearer to the camera than this, a particle is not drawn; it fades in over as much again. 0 keeps every one.
    float nearFade = 0;
};

}  // namespace host
