#pragma once

#include <filesystem>
#include <vector>

#include "assetgen/kit/Colour.h"

namespace assetgen {

// A picture with transparency. Rows count from the top.
class Image {
public:
    Image(int width, int height, Colour fill = kClear);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Colour& At(int x, int y) { return _pixels[y * _width + x]; }
    Colour At(int x, int y) const { return _pixels[y * _width + x]; }

    // Lays another picture over this one; it must fit.
    void Draw(const Image& other, int left, int top);
    // Averages every square of `factor` pixels a side into one.
    Image Shrunk(int factor) const;
    // Writes a PNG, making the folder if need be.
    void Save(const std::filesystem::path& file) const;

private:
    int _width;
    int _height;
    std::vector<Colour> _pixels;
};

// Pictures of one size, side by side in rows.
Image ContactSheet(const std::vector<Image>& pictures, int columns, Colour background = kCream);

}  // namespace assetgen
