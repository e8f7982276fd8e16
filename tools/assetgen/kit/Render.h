#pragma once

#include "assetgen/kit/Image.h"
#include "assetgen/kit/Mesh.h"

namespace assetgen {

// How a picture is taken. The camera has no perspective, and the light travels with it.
struct Shot {
    int width = 256;
    int height = 256;
    // The camera's rotation in degrees: {0, 180, 0} looks a model in the face, {20, -90, 0} down on its right side.
    Vec3 angles{20, -145, 0};
    // The width of a navy line round the silhouette, in pixels.
    float outline = 0;
    // The metres that the picture's height spans, around `centre`. At 0 the mesh is fitted to the picture.
    float span = 0;
    Vec3 centre{0};
    // Extra light on the sides and from below, which keeps pale colours from turning grey.
    float fill = 0;
};

// Draws a mesh, softly lit and with smooth edges, on a transparent background. Like the game, it leaves out the faces
// that look away.
Image Render(const Mesh& mesh, const Shot& shot = {});

}  // namespace assetgen
