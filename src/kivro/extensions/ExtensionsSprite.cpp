/*
 * Works out sizes, scales and texture coordinates for a sprite. Sizes come from its bounds, and
 * both richer GetUVs overloads build on the one that takes a pointer, so its handling of a missing
 * image reaches them as well.
 */
#include "kivro/extensions/ExtensionsSprite.h"

namespace Kivro::ExtensionsSprite {

float GetWidth(const host::Sprite& sprite) {
    return sprite.GetBounds().Size().x;
}

float GetHeight(const host::Sprite& sprite) {
    return sprite.GetBounds().Size().y;
}

// A sprite of 2 by 4 at a width of 3 is 3 * 4 / 2 = 6 high.
float GetFixedHeight(const host::Sprite& sprite, float width) {
    return width * GetHeight(sprite) / GetWidth(sprite);
}

float GetFixedWidth(const host::Sprite& sprite, float height) {
    return height * GetWidth(sprite) / GetHeight(sprite);
}

host::Vec3 GetScale(const host::Sprite& sprite, host::Vec2 size, bool preserveAspect) {
    const host::Vec2 scale = size / host::Vec2(sprite.GetBounds().Size());
    // The larger factor wins, so one side may overshoot: a 2 by 4 sprite asked for 6 by 4 has
    // factors 3 and 1, and becomes 6 by 12.
    return {preserveAspect ? host::Vec2(std::max(scale.x, scale.y)) : scale, 1};
}

host::Vec3 GetScale(const host::Sprite& sprite, float width, float height, bool preserveAspect) {
    return GetScale(sprite, {width, height}, preserveAspect);
}

void GetUVs(const host::Sprite* sprite, host::Vec2& corner, host::Vec2& size) {
    if (!sprite || !sprite->image) return;
    corner = sprite->UvRect().min;
    size = sprite->UvRect().size;
}

Edges GetUVs(const host::Sprite& sprite, bool flipX, bool flipY) {
    host::Rect uv;
    GetUVs(&sprite, uv.min, uv.size);
    Edges edges{.left = uv.min.x, .top = uv.Max().y, .right = uv.Max().x, .bottom = uv.min.y};
    // Exchanging opposite edges mirrors the image, so left may be greater than right afterwards.
    if (flipX) Swap(edges.left, edges.right);
    if (flipY) Swap(edges.top, edges.bottom);
    return edges;
}

std::array<host::Vec2, 4> GetUVs(const host::Sprite& sprite) {
    const auto [left, top, right, bottom] = GetUVs(sprite, false, false);
    return {{{left, bottom}, {left, top}, {right, bottom}, {right, top}}};
}

host::Vec2 NormalizedPivot(const host::Sprite& sprite) {
    return sprite.pivot;
}

void FixPosByPivot(const host::Sprite& sprite, Edges& edges, bool flipX, bool flipY) {
    const host::Vec2 size(edges.right - edges.left, edges.top - edges.bottom);
    const host::Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
    // The pivot is a share of the size, with 0.5 as the centre. For edges -5 to 5 and a pivot of
    // 0, the shift is 5 and the result 0 to 10; flipped, the shift is -5 and the result -10 to 0.
    const host::Vec2 shift = (0.5f - NormalizedPivot(sprite)) * size * mirror;
    edges = {edges.left + shift.x, edges.top + shift.y, edges.right + shift.x, edges.bottom + shift.y};
}

}  // namespace Kivro::ExtensionsSprite
