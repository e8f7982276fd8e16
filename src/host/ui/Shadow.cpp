/*
 * Doubles a mesh so that its first half becomes the shadow and the second half, drawn later,
 * covers it.
 */
#include "host/ui/Shadow.h"

#include "host/content/Fields.h"

namespace host {

void Shadow::Describe(Fields& field) {
    field("effectColor", effectColor);
    field("effectDistance", effectDistance);
    field("useGraphicAlpha", useGraphicAlpha);
}

size_t Shadow::ApplyShadow(UiMesh& mesh, size_t start, Vec2 distance) const {
    const auto shade = [this](Color color) {
        return effectColor.WithAlpha(effectColor.a * (useGraphicAlpha ? color.a : 1));
    };
    // The end is fixed before the mesh grows: of 4 vertices, 0 to 3 become the shadow and 4 to 7
    // the original.
    const size_t end = mesh.size();
    for (size_t i = start; i < end; ++i) {
        mesh.push_back(mesh[i]);
        mesh[i].position += distance;
        mesh[i].color = shade(mesh[i].color);
        mesh[i].borderColor = shade(mesh[i].borderColor);
    }
    return end;
}

}  // namespace host
