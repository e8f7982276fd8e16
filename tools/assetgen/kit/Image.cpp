/*
 * Works on pixels held as floats with colour and alpha kept apart, not premultiplied. Every blend
 * therefore weights colours by their alpha, and bytes appear only in Save.
 */
#include "assetgen/kit/Image.h"

#include <stb_image_write.h>

#include <cmath>
#include <stdexcept>

namespace assetgen {

Image::Image(int width, int height, Colour fill)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

void Image::Draw(const Image& other, int left, int top) {
    for (int y = 0; y < other._height; ++y) {
        for (int x = 0; x < other._width; ++x) {
            const Colour over = other.At(x, y);
            // Skipping clear pixels also avoids dividing 0 by 0 below when both pixels are clear.
            if (over.a <= 0) continue;
            Colour& under = At(left + x, top + y);
            const float alpha = over.a + under.a * (1 - over.a);
            // Half-clear over half-clear gives an alpha of 0.75, of which the upper picture
            // supplies 0.5, so the colour moves two thirds of the way. Mix blends alpha as well,
            // hence the next line sets it.
            under = Mix(under, over, over.a / alpha);
            under.a = alpha;
        }
    }
}

Image Image::Shrunk(int factor) const {
    // Clear pixels are navy, the outlines' colour, so that texture filtering leaves no black fringe.
    Image small(_width / factor, _height / factor, {kNavy.r, kNavy.g, kNavy.b, 0});
    // Pixels beyond the last whole square are dropped: a width of 10 shrunk by 4 gives 2.
    for (int y = 0; y < small._height; ++y) {
        for (int x = 0; x < small._width; ++x) {
            Colour& mean = small.At(x, y);
            float coverage = 0;
            for (int sample = 0; sample < factor * factor; ++sample) {
                const Colour colour = At(x * factor + sample % factor, y * factor + sample / factor);
                coverage += colour.a;
                // A running mean weighted by alpha. The first visible sample has weight 1 and
                // replaces the navy entirely; a half-clear one after an opaque one counts for a
                // third.
                if (colour.a > 0) mean = Mix(mean, colour, colour.a / coverage);
            }
            // Clear samples count here, so a square that is half covered gets an alpha of 0.5.
            mean.a = coverage / (factor * factor);
        }
    }
    return small;
}

void Image::Save(const std::filesystem::path& file) const {
    constexpr int kChannels = 4;
    std::vector<unsigned char> bytes;
    for (const auto& [r, g, b, a] : _pixels) {
        for (float channel : {r, g, b, a}) bytes.push_back(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    }
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!stbi_write_png(file.c_str(), _width, _height, kChannels, bytes.data(), _width * kChannels)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

Image ContactSheet(const std::vector<Image>& pictures, int columns, Colour background) {
    const int count = static_cast<int>(pictures.size());
    // The first picture sets the cell size; an empty list throws here.
    const int width = pictures.at(0).Width();
    const int height = pictures.at(0).Height();
    // Rows are rounded up: 7 pictures in 3 columns take 3 rows.
    Image sheet(width * columns, height * ((count + columns - 1) / columns), background);
    for (int i = 0; i < count; ++i) sheet.Draw(pictures[i], i % columns * width, i / columns * height);
    return sheet;
}

}  // namespace assetgen
