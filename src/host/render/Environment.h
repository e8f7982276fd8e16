#pragma once

#include "host/render/Material.h"

namespace host {

// The ambient light, fog and sky of the whole scene. An EnvironmentSettings sets them, and code may change them.
struct Environment {
    static Environment& Current();

    void Describe(Fields& field);

    // The light on a face that looks up, and on one that looks down.
    Color ambientSky{0.66f, 0.72f, 0.82f};
    Color ambientGround{0.56f, 0.56f, 0.62f};

    // Fog is linear in the distance from the camera.
    bool fog = false;
    Color fogColor{0.8f, 0.92f, 0.99f};
    float fogStart = 0;
    float fogEnd = 1000;
    // In the open air the fog's colour tints the light, thick fog dims it, and below y = 0 the camera is under water.
    bool openAir = false;

    std::shared_ptr<Material> sky;
};

}  // namespace host
