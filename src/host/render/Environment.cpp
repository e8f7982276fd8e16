/*
 * Gives all callers of Current the same settings object, created on the first call, and names its
 * ambient, fog and sky values in Describe.
 */
#include "host/render/Environment.h"

#include "host/core/Immortal.h"

namespace host {

Environment& Environment::Current() {
    static Immortal<Environment> environment;
    return *environment;
}

void Environment::Describe(Fields& field) {
    field("ambientSky", ambientSky);
    field("ambientGround", ambientGround);
    field("fog", fog);
    field("fogColor", fogColor);
    field("fogStart", fogStart);
    field("fogEnd", fogEnd);
    field("openAir", openAir);
    field("sky", sky);
}

}  // namespace host
