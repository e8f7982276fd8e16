/*
 * Simulates particles on the CPU and turns them into one mesh of quads for each view. Advance
 * moves the living particles and then emits new ones, both in late frames and, in fixed steps, for
 * a head start. EmitFor works out how many are due from the rate and the bursts, and Emit draws
 * their starting values from the settings. Positions and velocities are kept in world or local
 * space as `settings.space` says, and SpaceToWorld bridges the two for bounds and drawing.
 */
#include "host/render/ParticleSystem.h"

namespace host {
namespace {

constexpr float kGravity = -9.81f;

}  // namespace

void ParticleSystem::Describe(Fields& field) {
    Renderer::Describe(field);
    settings.Describe(field);
    field.Action("Play", this, &ParticleSystem::Play);
    field.Action("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->StartRound();
}

void ParticleSystem::Stop() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->_isEmitting = false;
}

void ParticleSystem::OnCreate() {
    DefaultMaterialTo("particle");
    // Seeding by instance gives each system a sequence of its own, so that two with the same
    // settings need not look alike.
    _random = RandomGenerator(GetObject().InstanceId());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (!settings.playOnEnable) return;
    StartRound();
    constexpr float kStep = 0.1f;
    // Runs the head start in whole steps, to the nearest one: 1.23 s becomes 12 steps, or 1.2 s.
    for (int steps = RoundToInt(settings.headStart / kStep); steps > 0; --steps) Advance(kStep);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    // Must be cleared, or StartRound would return early for a looping system when it is enabled
    // again.
    _isEmitting = false;
    _particles.clear();
}

void ParticleSystem::OnLateFrame() {
    Advance(Time::Delta());
}

void ParticleSystem::Advance(float seconds) {
    // Moving comes first, so that new particles are drawn where they start and do not age in the
    // step that made them.
    Move(seconds);
    EmitFor(seconds);
}

void ParticleSystem::StartRound() {
    // A looping system that is already emitting keeps its place in the round. One that does not
    // loop starts over, and its living particles stay.
    if (_isEmitting && settings.looping) return;
    _isEmitting = true;
    _roundTime = 0;
    _owed = 0;
}

void ParticleSystem::Move(float seconds) {
    if (_particles.empty()) return;
    const Vec3 fall = kUp * (kGravity * settings.gravity * seconds);
    // Local particles need the fall turned into the object's space, so that they still drop
    // straight down in the world when the object is tilted.
    const Vec3 pull = settings.space == ParticleSpace::Local ? GetTransform().InverseTransformDirection(fall) : fall;
    const float kept = 1 - Smoothing(settings.drag, seconds);
    for (Particle& particle : _particles) {
        // The position below uses the velocity already changed by gravity and drag; swapping the
        // two steps would shift every path.
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        // Age is a share of the lifetime, which is what the curves over life take: 0.1 s of a 2 s
        // life adds 0.05.
        particle.age += seconds / particle.lifetime;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= 1; });
}

void ParticleSystem::EmitFor(float seconds) {
    // Splits the step where a round ends. With a duration of 1, a round time of 0.9 and a step of
    // 0.25, the first pass covers 0.9 to 1 and the second 0 to 0.15 of the next round.
    while (_isEmitting && seconds > 0) {
        const bool endsRound = _roundTime + seconds >= settings.duration;
        const float until = endsRound ? settings.duration : _roundTime + seconds;
        for (const ParticleBurst& burst : settings.bursts) {
            // The start counts and the end does not, so a burst on the border of two steps goes
            // off once.
            if (burst.time >= _roundTime && burst.time < until) Emit(burst.count);
        }
        _owed += settings.rate * (until - _roundTime);
        Emit(static_cast<int>(_owed));
        // Carries the fraction over, so that low rates are not rounded away. At 25 a second and
        // steps of 0.1 s, 2.5 are owed: two are emitted and 0.5 waits, which makes three the next
        // time.
        _owed = glm::fract(_owed);

        seconds = endsRound ? seconds - (until - _roundTime) : 0;
        _roundTime = endsRound ? 0 : until;
        if (endsRound && !settings.looping) _isEmitting = false;
    }
}

void ParticleSystem::Emit(int count) {
    // Particles refused at the limit are dropped, not owed for later.
    for (; count > 0 && ParticleCount() < settings.mostParticles; --count) {
        Ray start = DrawStart();
        if (settings.space == ParticleSpace::World) {
            // Placed with the transform of this moment, so later movement of the object does not
            // drag them along.
            start = {GetTransform().TransformPoint(start.origin), GetTransform().TransformDirection(start.direction)};
        }
        _particles.push_back({.position = start.origin,
                              .velocity = start.direction * Draw(settings.speed) + settings.velocity,
                              .lifetime = Draw(settings.lifetime),
                              .size = Draw(settings.size),
                              .rotation = Draw(settings.rotation),
                              .spin = Draw(settings.spin),
                              .color = settings.color.Evaluate(_random.Value())});
    }
}

Ray ParticleSystem::DrawStart() {
    if (settings.shape == ParticleShape::Box) {
        return {(Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f) * settings.box, kUp};
    }
    if (settings.shape == ParticleShape::Sphere) {
        const Vec3 point = _random.InsideSphere();
        return {point * settings.radius, Normalized(point)};
    }
    const Vec2 point = _random.InsideCircle();
    const Vec3 outwards = Normalized(Vec3(point.x, 0, point.y));
    // The share sets both the distance from the middle and the lean. In a cone of angle 30, a
    // point halfway out leans 15 degrees. As it comes from the drawn point and not from `radius`,
    // a cone of radius 0 still spreads.
    const float share = settings.shape == ParticleShape::Ring ? 1 : glm::length(point);
    const float lean = glm::radians(settings.angle) * share;
    return {outwards * settings.radius * share, kUp * std::cos(lean) + outwards * std::sin(lean)};
}

Mat4 ParticleSystem::SpaceToWorld() const {
    return settings.space == ParticleSpace::Local ? GetTransform().LocalToWorld() : Mat4();
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * settings.sizeOverLife.Evaluate(particle.age);
}

Bounds ParticleSystem::GetBounds() const {
    // With no particles there is no first one to start from, so the bounds shrink to the object's
    // position.
    if (_particles.empty()) return {GetTransform().Position()};
    const float stretch = settings.facing == ParticleFacing::Stretched ? settings.stretch : 0;
    Vec3 min = _particles.front().position;
    Vec3 max = min;
    for (const Particle& particle : _particles) {
        // Allows a whole size each way instead of half, because a turned quad's corner lies about
        // 0.71 of its size from the centre.
        const Vec3 reach = glm::abs(particle.velocity) * stretch + SizeOf(particle);
        min = glm::min(min, particle.position - reach);
        max = glm::max(max, particle.position + reach);
    }
    return Bounds::Between(min, max).Transformed(SpaceToWorld());
}

void ParticleSystem::Submit(DrawList& list) {
    // Rebuilt on every call, since the quads depend on the viewpoint. The vertices are already in
    // world space, hence the identity matrix passed to SubmitMesh.
    MeshData& quads = _quads.Edit();
    quads.Clear();
    const Mat4 toWorld = SpaceToWorld();
    for (const Particle& particle : _particles) AddQuad(particle, toWorld, list.GetViewpoint(), quads);
    SubmitMesh(list, _quads, Mat4());
}

void ParticleSystem::AddQuad(const Particle& particle, const Mat4& toWorld, const Viewpoint& view,
                             MeshData& quads) const {
    const Vec3 center = TransformPoint(toWorld, particle.position);
    const float half = SizeOf(particle) / 2;
    if (!view.Sees({center, Vec3(2 * half + glm::length(particle.velocity) * settings.stretch)})) return;

    const Quat plane = settings.facing == ParticleFacing::Flat ? AngleAxis(90, kRight) : view.rotation;
    // The particle's own rotation is applied first, in the quad's plane, and `plane` then turns
    // the result to the camera or level.
    const Quat turn = plane * AngleAxis(particle.rotation, kForward);
    Vec3 right = turn * kRight * half;
    Vec3 up = turn * kUp * half;
    // A particle at rest has no direction to stretch along, so it keeps the billboard axes from
    // above.
    if (settings.facing == ParticleFacing::Stretched && !IsZero(particle.velocity)) {
        // A w of 0 keeps the matrix's translation out of the velocity.
        const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
        // Square to both the motion and the line of sight, so the strip shows its width to the
        // camera while lying along its way.
        right = Normalized(glm::cross(velocity, center - view.position)) * half;
        // With a size of 0.2, a speed of 10 and a stretch of 0.05, this is 0.1 + 0.25, so the quad
        // is 0.7 long: its size plus 0.5.
        up = Normalized(velocity) * half + velocity * (settings.stretch / 2);
    }

    // A particle that sweeps past the camera's face would blot out the view.
    const float nearShare =
        settings.nearFade > 0 ? Clamp01(glm::distance(center, view.position) / settings.nearFade - 1) : 1;
    // With a `nearFade` of 2, the share is 0 up to a distance of 2, 0.5 at 3, and 1 from 4 on.
    if (nearShare <= 0) return;
    Color color = particle.color * settings.colorOverLife.Evaluate(particle.age);
    color.a *= nearShare;
    const auto corner = [&](float u, float v) {
        return Vertex{center + right * (2 * u - 1) + up * (2 * v - 1), kUp, color, {u, v}};
    };
    quads.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

}  // namespace host
