/*
 * Ties the settings to their names in content and checks the values that the particle system's
 * arithmetic depends on. Each check follows the field it judges.
 */
#include "host/render/ParticleSettings.h"

namespace host {

void ParticleBurst::Describe(Fields& field) {
    field("time", time);
    field.Required("count", count);
}

void ParticleSettings::Describe(Fields& field) {
    field("playOnEnable", playOnEnable);
    field("headStart", headStart);
    field("looping", looping);
    field("duration", duration);
    // EmitFor makes one pass for each round that ends within a step, so this keeps the passes few:
    // a step of 0.1 s spans about ten rounds at the least duration.
    field.Check(duration >= 0.01f, "duration", "must be at least 0.01");
    field("rate", rate);
    field("bursts", bursts);
    // A burst exactly at `duration` would not go off, as EmitFor leaves out the end of each
    // stretch.
    const auto isInRound = [this](const ParticleBurst& burst) { return burst.time >= 0 && burst.time < duration; };
    field.Check(std::ranges::all_of(bursts, isInRound), "bursts", "must come within the duration");
    field("mostParticles", mostParticles);

    field("shape", shape);
    field("radius", radius);
    field("angle", angle);
    field("box", box);
    field("space", space);

    field("lifetime", lifetime);
    // Move divides by the lifetime.
    field.Check(lifetime.x > 0 && lifetime.y > 0, "lifetime", "must be above 0");
    field("speed", speed);
    field("velocity", velocity);
    field("gravity", gravity);
    field("drag", drag);
    field("rotation", rotation);
    field("spin", spin);

    field("size", size);
    field("sizeOverLife", sizeOverLife);
    field("color", color);
    field("colorOverLife", colorOverLife);
    field("facing", facing);
    field("stretch", stretch);
    field("nearFade", nearFade);
}

}  // namespace host
