/*
 * Describes a picture or a part of it, and works out its rectangle in pixels, in texture
 * coordinates and in units.
 */
#include "host/render/Sprite.h"

namespace host {

std::shared_ptr<Sprite> Sprite::Open(const std::string& path) {
    return std::make_shared<Sprite>(Assets::Load<Texture>(path));
}

void Sprite::Describe(Fields& field) {
    field.Required("image", image);
    field.Check(image != nullptr, "image", "must name a picture");
    field("border", border);
    field("pivot", pivot);
    field("pixelsPerUnit", pixelsPerUnit);
    field.Check(pixelsPerUnit > 0, "pixelsPerUnit", "must be above 0");
    field("area", _area);
}

Rect Sprite::PixelRect() const {
    // The area holds x, y, width and height, not two corners.
    return _area ? Rect{{_area->x, _area->y}, {_area->z, _area->w}} : Rect{{}, image->Size()};
}

Rect Sprite::UvRect() const {
    const Rect pixels = PixelRect();
    // Converted to Vec2 so that the division keeps fractions: 32 of 128 pixels is 0.25.
    const Vec2 whole = image->Size();
    return {pixels.min / whole, pixels.size / whole};
}

Bounds Sprite::GetBounds() const {
    const Vec2 size = Size() / pixelsPerUnit;
    // A sprite of 2 by 1 units with pivot (0.5, 0) has its centre at (0, 0.5) and extents (1,
    // 0.5).
    return {Vec3((0.5f - pivot) * size, 0), Vec3(size * 0.5f, 0)};
}

}  // namespace host
