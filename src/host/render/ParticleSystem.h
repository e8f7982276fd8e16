#pragma once

#include "host/core/Random.h"
#include "host/render/ParticleSettings.h"
#include "host/render/Renderer.h"

namespace host {

// Emits, moves and draws small pictures: rain, spray, smoke, sparkles. Its chance is its own, not the game's.
class ParticleSystem : public Renderer {
public:
    void Describe(Fields& field) override;  // The settings, and the actions Play and Stop.

    // These also reach the systems below its object. Play starts a new round, unless it is already looping. After Stop
    // the particles that are left live out their lives.
    void Play();
    void Stop();

    bool IsEmitting() const { return _isEmitting; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Bounds GetBounds() const override;
    void Submit(DrawList& list) override;

    ParticleSettings settings;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;  // From 0 to 1.
        float lifetime;
        float size;
        float rotation;
        float spin;
        Color color;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void StartRound();
    void Advance(float seconds);
    void Move(float seconds);
    void EmitFor(float seconds);
    void Emit(int count);
    Ray DrawStart();
    float Draw(Vec2 range) { return _random.Real(range.x, range.y); }

    Mat4 SpaceToWorld() const;
    float SizeOf(const Particle& particle) const;
    void AddQuad(const Particle& particle, const Mat4& toWorld, const Viewpoint& view, MeshData& quads) const;

    RandomGenerator _random;
    std::vector<Particle> _particles;
    bool _isEmitting = false;
    float _roundTime = 0;
    float _owed = 0;  // The part of a particle that the rate has earned so far.
    Mesh _quads{{}};
};

}  // namespace host
