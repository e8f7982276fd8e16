/*
 * Builds simple pieces for props, placing boxes by the middle of their underside rather than by
 * their centre.
 */
#include "assetgen/world/Prop.h"

namespace assetgen {

Mesh Block(Vec3 size, Vec3 base, Colour colour) {
    return Box(size, colour)
        .RemoveIf([](const Triangle& face) { return face.Normal().y < -0.5f; })
        .Move(base + kUp * size.y / 2.0f);
}

Solid SolidBlock(Vec3 size, Vec3 base) {
    return {base + kUp * size.y / 2.0f, size};
}

Mesh Panel(Vec2 size, Vec3 centre, Colour colour) {
    const Vec2 half = size / 2.0f;
    return Polygon({-half, {half.x, -half.y}, half, {-half.x, half.y}}, colour).Move(centre);
}

Mesh Beam(Vec3 from, Vec3 to, float thickness, Colour colour) {
    // Tube's radius reaches to the corners, and half the diagonal of a square is about 0.7 of its
    // side.
    return Tube({from, to}, {thickness * 0.7f}, 4, colour, Ends::Open);
}

}  // namespace assetgen
