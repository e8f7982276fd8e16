#pragma once

#include "assetgen/fish/Looks.h"

namespace assetgen {

// A point of a side drawing in the model's space, where the nose is at the origin and looks along +z.
inline Vec3 FromSide(Vec2 point) {
    return {0, point.y, -point.x};
}

// A place between two marks along a body: `share` of the way to the one numbered `next`.
struct Stretch {
    int next;
    float share;
};

Stretch StretchAt(std::span<const float> marks, float along);

// The bare trunk of a fish, one unit long. A place on its skin is (along, across): from 0 at the nose to 1 at the tail,
// and from -1 at the belly to 1 at the back.
class Body {
public:
    explicit Body(const Look& look);

    const Mesh& Skin() const { return _skin; }
    // Half the width and half the height.
    Vec2 GirthAt(float along) const;
    // How far the backbone has wound up or down.
    float WindingAt(float along) const;
    // On the right flank.
    Vec3 PointAt(Vec2 place) const;
    Vec3 NormalAt(Vec2 place) const;

    // A convex patch of paint on both flanks. Higher coats cover lower ones.
    Mesh Patch(const Outline& places, Colour colour, int coat = 1) const;
    // The places of a shape that is drawn in body lengths, so that a circle stays round.
    Outline Around(Vec2 place, Outline shape) const;

private:
    const Look& _look;
    Mesh _skin;
};

}  // namespace assetgen
