#pragma once

#include "host/render/Texture.h"

namespace host {

// A texture that a camera draws to. Its depth can be sampled as well.
//
// In content: `{size: [width, height]}`, or `{screenShare: 0.5}` for one that follows the size of the screen.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(Vec2i fixedSize = Vec2i(256)) : Texture({.mipmaps = false}), size(fixedSize) {}

    void Describe(Fields& field) override;

    Vec2i Size() const override;
    const Texture* Depth() const override { return &_depth; }

    // Answers the GL framebuffer that draws to it, which it may leave bound. Needs a GL context.
    unsigned Framebuffer() const;

    Vec2i size;
    // If above 0, this share of the screen's width and height takes the place of `size`.
    float screenShare = 0;

private:
    class DepthBuffer : public Texture {
    public:
        explicit DepthBuffer(const RenderTexture& owner)
            : Texture({.mipmaps = false, .smooth = false}), _owner(owner) {}

        Vec2i Size() const override { return _owner.Size(); }
        using Texture::GpuName;

    private:
        void Upload() const override;

        const RenderTexture& _owner;
        mutable Vec2i _allocated;
    };

    void OnLoaded() override {}
    void Upload() const override;

    DepthBuffer _depth{*this};
    GpuObject _framebuffer{GpuObject::Kind::Framebuffer};
    mutable Vec2i _allocated;
    mutable Vec2i _attached;
};

}  // namespace host
