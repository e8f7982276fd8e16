#pragma once

#include "host/render/Texture.h"

namespace host {

// A picture, or part of one, as images and sprite renderers show it.
//
// In content: the path of a PNG, or `{image: path, border: [left, bottom, right, top], pivot: [x, y], pixelsPerUnit: n,
// area: [x, y, width, height]}`.
class Sprite : public Asset {
public:
    static std::shared_ptr<Sprite> Open(const std::string& path);

    Sprite() = default;
    explicit Sprite(std::shared_ptr<Texture> texture) : image(std::move(texture)) {}

    void Describe(Fields& field) override;

    // The part of the image that it shows, in pixels from the bottom left and as fractions of the image.
    Rect PixelRect() const;
    Rect UvRect() const;
    Vec2 Size() const { return PixelRect().size; }
    // In units, around the pivot.
    Bounds GetBounds() const;

    std::shared_ptr<Texture> image;
    // The pixels at the left, bottom, right and top that slicing does not stretch.
    Vec4 border;
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;

private:
    std::optional<Vec4> _area;
};

}  // namespace host
