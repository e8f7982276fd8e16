/*
 * Keeps a picture, named by file or written by code, and puts off sending it to GL until Bind.
 * Opening a file asks only for its size; Upload decodes the pixels, and relies on Bind having made
 * the GL texture current. The _isUploaded flag links the two sides: EditPixels clears it and
 * Upload sets it.
 */
#include "host/render/Texture.h"

#include <GLES3/gl3.h>

#include "host/core/Immortal.h"
#include "host/render/Picture.h"

namespace host {

std::shared_ptr<Texture> Texture::Open(const std::string& path) {
    auto texture = std::make_shared<Texture>();
    texture->_image.path = path;
    texture->OnLoaded();
    return texture;
}

const Texture& Texture::White() {
    static Immortal<std::optional<Texture>> white;
    if (!*white) std::ranges::fill(white->emplace(Vec2i(1), TextureFormat::Rgba).EditPixels(), 255);
    return **white;
}

Texture::Texture(Vec2i size, TextureFormat format, Sampling sampling)
    : _size(size),
      _format(format),
      _sampling(sampling),
      _pixels(static_cast<size_t>(size.x) * size.y * (format == TextureFormat::Rgba ? Picture::kChannels : 1)) {}

void Texture::Describe(Fields& field) {
    field.Required("image", _image);
    field("mipmaps", _sampling.mipmaps);
    field("repeat", _sampling.repeat);
    field("smooth", _sampling.smooth);
}

void Texture::OnLoaded() {
    _size = Picture::SizeOf(_image.path);
}

std::span<uint8_t> Texture::EditPixels() {
    // Cleared when the span is handed out, not when it is written to. Writing through an old span
    // after a Bind needs another EditPixels call to be sent.
    _isUploaded = false;
    return _pixels;
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _gpu.Get());
    Upload();
}

void Texture::Upload() const {
    // Set before the attempt, so a file that fails to load is not tried again at every Bind.
    if (std::exchange(_isUploaded, true)) return;
    if (!_image) return Send(_size, _pixels);
    Guarded(*this, [this] {
        Picture picture = Picture::Load(_image.path);
        picture.BleedEdges();
        Send(picture.size, picture.bytes);
    });
}

void Texture::Send(Vec2i size, std::span<const uint8_t> pixels) const {
    const bool isAlpha = _format == TextureFormat::Alpha;
    // The rows are packed without gaps. At GL's default alignment of 4, a one-byte format 3 pixels
    // wide would be read as 4 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, size.x, size.y, 0, isAlpha ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    if (isAlpha) {
        // The single channel is stored as red. A byte of 128 is sampled as (1, 1, 1, 0.5),
        // roughly.
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    // Smaller levels are made from level 0, so this has to follow the upload.
    if (_sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    ApplySampling();
}

void Texture::ApplySampling() const {
    const GLint filter = _sampling.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = _sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Blending two mipmaps would double a software rasteriser's work.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace host
