/*
 * Thickens a graphic into an outline by passing its mesh through the base class's shadow step
 * eight times, each with another offset. The glint comes first, while the mesh still holds only
 * the graphic's own quads.
 */
#include "game/screens/CustomGUIOutline.h"

#include "host/content/Fields.h"

namespace Game {

namespace {

constexpr int kQuadVertices = 6;
// The diagonals are about 1.41 long and the straight offsets 1.5, which keeps the outline nearly
// even all round.
constexpr std::array<host::Vec2, 8> kOffsets{
    {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {0, 1.5f}, {1.5f, 0}, {-1.5f, 0}, {0, -1.5f}}};

}  // namespace

void CustomGUIOutline::Describe(host::Fields& field) {
    Shadow::Describe(field);
    field("m_size", m_size);
    field("glintEffect", glintEffect);
    field("glintVertex", glintVertex);
    field("glintWidth", glintWidth);
    field("glintColor", glintColor);
}

void CustomGUIOutline::ModifyMesh(host::UiMesh& mesh) {
    if (!IsRunning()) return;
    if (glintEffect) ApplyGlint(mesh);
    // Room for the original and eight copies: 6 vertices need 54.
    mesh.reserve(mesh.size() * (kOffsets.size() + 1));
    size_t start = 0;
    for (const host::Vec2& offset : kOffsets) start = ApplyShadow(mesh, start, offset * m_size);
}

void CustomGUIOutline::ApplyGlint(host::UiMesh& mesh) const {
    for (int place = glintVertex - glintWidth; place <= glintVertex + glintWidth; ++place) {
        // Wraps the place into 0 to 5, below zero too: -1 % 6 is -1 in C++, and adding 6 makes it
        // 5.
        const size_t first = (place % kQuadVertices + kQuadVertices) % kQuadVertices;
        for (size_t i = first; i < mesh.size(); i += kQuadVertices) mesh[i].color = glintColor;
    }
}

}  // namespace Game
