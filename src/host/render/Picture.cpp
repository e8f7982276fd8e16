/*
 * Moves pixels between image files, the framebuffer and memory. In memory the rows run from the
 * bottom up, as OpenGL reads them, while the image library's run from the top down, so Load and
 * SavePng both reverse them. Asset paths go through FileOf, which raises an Error for an unknown
 * one, and ByteOf turns pixel numbers into byte offsets.
 */
#include "host/render/Picture.h"

#include <GLES3/gl3.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "host/content/Assets.h"

namespace host {
namespace {

constexpr int kColorChannels = 3;
constexpr int kAlpha = 3;

// Where a pixel's bytes start, counting pixels row by row from the bottom left.
size_t ByteOf(int pixel) {
    // Widened before the multiplication, so that the byte offset may exceed the range of an int.
    return static_cast<size_t>(pixel) * Picture::kChannels;
}

std::string FileOf(const std::string& path) {
    const auto file = Assets::Locate(path);
    if (!file) throw Error("there is no asset '{}'", path);
    return file->string();
}

[[noreturn]] void FailToDecode(const std::string& path) {
    // The reason is that of the latest failure in stb_image, so call this straight after the call
    // that failed.
    throw Error("{} is not a readable picture: {}", path, stbi_failure_reason());
}

}  // namespace

Picture Picture::Load(const std::string& path) {
    Picture picture;
    Vec2i& size = picture.size;
    // The library allocates these pixels; the deleter frees them on every way out, exceptions
    // included.
    const std::unique_ptr<uint8_t, void (*)(void*)> topFirst(
        stbi_load(FileOf(path).c_str(), &size.x, &size.y, nullptr, kChannels), stbi_image_free);
    if (!topFirst) FailToDecode(path);

    const size_t rowBytes = ByteOf(size.x);
    picture.bytes.resize(rowBytes * size.y);
    for (int y = 0; y < size.y; ++y) {
        // In a picture three rows high, row 0 is filled from the file's row 2 and row 1 from row
        // 1.
        std::copy_n(topFirst.get() + (size.y - 1 - y) * rowBytes, rowBytes, &picture.bytes[y * rowBytes]);
    }
    return picture;
}

Vec2i Picture::SizeOf(const std::string& path) {
    Vec2i size;
    if (!stbi_info(FileOf(path).c_str(), &size.x, &size.y, nullptr)) FailToDecode(path);
    return size;
}

Picture Picture::OfFramebuffer(Vec2i size) {
    Picture picture{size, std::vector<uint8_t>(ByteOf(size.x * size.y))};
    // Four bytes a pixel make each row a multiple of OpenGL's default pack alignment of 4, so no
    // padding comes between rows.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    return picture;
}

Color Picture::At(Vec2i pixel) const {
    if (!Rect{{}, size}.Contains(pixel)) throw Error("({}, {}) is outside the picture", pixel.x, pixel.y);
    const uint8_t* at = &bytes[ByteOf(pixel.y * size.x + pixel.x)];
    return {at[0] / 255.0f, at[1] / 255.0f, at[2] / 255.0f, at[kAlpha] / 255.0f};
}

// Spreads colour breadth first from all the visible pixels at once, so each clear pixel is reached
// in the fewest steps across its sides. A picture with no visible pixel leaves the queue empty and
// stays unchanged.
void Picture::BleedEdges() {
    const int count = size.x * size.y;
    std::vector<bool> hasColor(count);
    std::vector<int> queue;
    queue.reserve(count);
    for (int pixel = 0; pixel < count; ++pixel) {
        hasColor[pixel] = bytes[ByteOf(pixel) + kAlpha] > 0;
        if (hasColor[pixel]) queue.push_back(pixel);
    }
    for (size_t next = 0; next < queue.size() && std::ssize(queue) < count; ++next) {
        const int from = queue[next];
        const int x = from % size.x;
        // At the left or right edge `from` stands in for the missing neighbour and is skipped, as
        // it has its colour already. Without that, the step would wrap into the next row. The
        // range check below handles the top and bottom.
        for (int to : {x > 0 ? from - 1 : from, x < size.x - 1 ? from + 1 : from, from - size.x, from + size.x}) {
            if (to < 0 || to >= count || hasColor[to]) continue;
            // Copies three channels and leaves alpha at 0, so the pixel stays clear.
            std::copy_n(&bytes[ByteOf(from)], kColorChannels, &bytes[ByteOf(to)]);
            hasColor[to] = true;
            queue.push_back(to);
        }
    }
}

void Picture::SavePng(const std::filesystem::path& file) const {
    std::vector<uint8_t> topFirst;
    topFirst.reserve(bytes.size());
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            std::copy_n(&bytes[ByteOf(y * size.x + x)], kColorChannels, std::back_inserter(topFirst));
        }
    }
    // A folder that cannot be made shows up as a failed write below, which raises the Error.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!stbi_write_png(file.c_str(), size.x, size.y, kColorChannels, topFirst.data(), 0)) {
        throw Error("cannot write {}", file.string());
    }
}

}  // namespace host
