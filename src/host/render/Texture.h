#pragma once

#include <span>

#include "host/content/Assets.h"
#include "host/render/GpuObject.h"

namespace host {

enum class TextureFormat {
    Rgba,   // Four bytes a pixel. Alpha is not premultiplied.
    Alpha,  // One byte a pixel. Shaders read it as white of that opacity.
};

struct Sampling {
    bool mipmaps = true;
    bool repeat = false;
    bool smooth = true;
};

// A picture for shaders to sample, with (0, 0) at the bottom left. It reaches the GPU when it is first bound.
//
// In content: the path of a PNG, or `{image: path, repeat: true, mipmaps: false, smooth: false}`.
class Texture : public Asset {
public:
    static std::shared_ptr<Texture> Open(const std::string& path);
    static const Texture& White();

    Texture() = default;
    // Starts out clear.
    Texture(Vec2i size, TextureFormat format, Sampling sampling = {});

    void Describe(Fields& field) override;

    virtual Vec2i Size() const { return _size; }
    // The pixels of a texture made by code, in rows from the bottom up. They are sent again at the next Bind.
    std::span<uint8_t> EditPixels();

    // Binds it to a texture unit. Needs a GL context.
    void Bind(int unit = 0) const;
    // Render textures have one.
    virtual const Texture* Depth() const { return nullptr; }

protected:
    explicit Texture(Sampling sampling) : _sampling(sampling) {}

    // Brings the bound GL texture up to date.
    virtual void Upload() const;
    void ApplySampling() const;
    unsigned GpuName() const { return _gpu.Get(); }

private:
    void OnLoaded() override;
    void Send(Vec2i size, std::span<const uint8_t> pixels) const;

    AssetRef<Texture> _image;
    Vec2i _size;
    TextureFormat _format = TextureFormat::Rgba;
    Sampling _sampling;
    std::vector<uint8_t> _pixels;

    GpuObject _gpu{GpuObject::Kind::Texture};
    mutable bool _isUploaded = false;
};

}  // namespace host
