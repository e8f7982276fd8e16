#pragma once

#include <array>

#include "host/render/Sprite.h"

namespace Kivro::ExtensionsSprite {

// Helpers for a sprite's size, in units, and for its place in its texture.

struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Edges&) const = default;
};

float GetWidth(const host::Sprite& sprite);
float GetHeight(const host::Sprite& sprite);
// The other side, at the sprite's aspect ratio.
float GetFixedHeight(const host::Sprite& sprite, float width);
float GetFixedWidth(const host::Sprite& sprite, float height);

// The scale that gives it this size or, with its aspect preserved, covers that size.
host::Vec3 GetScale(const host::Sprite& sprite, host::Vec2 size, bool preserveAspect);
host::Vec3 GetScale(const host::Sprite& sprite, float width, float height, bool preserveAspect);

// These give shares of the texture. The first leaves its results as they are without a sprite, and the edges are all 0
// without a texture. The corners are bottom left, top left, bottom right, top right.
void GetUVs(const host::Sprite* sprite, host::Vec2& corner, host::Vec2& size);
Edges GetUVs(const host::Sprite& sprite, bool flipX, bool flipY);
std::array<host::Vec2, 4> GetUVs(const host::Sprite& sprite);

host::Vec2 NormalizedPivot(const host::Sprite& sprite);
// Shifts a rectangle so that the sprite's pivot lies where its centre was.
void FixPosByPivot(const host::Sprite& sprite, Edges& edges, bool flipX, bool flipY);

inline void Swap(float& a, float& b) {
    std::swap(a, b);
}

}  // namespace Kivro::ExtensionsSprite
