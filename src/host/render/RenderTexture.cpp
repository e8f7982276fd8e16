/*
 * Gives a render texture its storage and framebuffer, and renews them when the size changes. Size
 * is worked out afresh on each call, so a change of screen is noticed at the next use;
 * `_allocated` and `_attached` remember the size last acted on.
 */
#include "host/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include "host/core/Screen.h"

namespace host {

void RenderTexture::Describe(Fields& field) {
    constexpr int kLongestSide = 4096;
    field("size", size);
    field.Check(size == glm::clamp(size, 1, kLongestSide), "size", "must be from 1 to 4096");
    field("screenShare", screenShare);
    field.Check(screenShare == Clamp01(screenShare), "screenShare", "must be from 0 to 1");
}

Vec2i RenderTexture::Size() const {
    // Half of a 1281 by 721 screen gives 640 by 360, as fractions are cut off. The floor of 1
    // keeps a tiny share from giving an empty texture.
    return glm::max(screenShare > 0 ? Vec2i(Vec2(Screen::Size()) * screenShare) : size, 1);
}

unsigned RenderTexture::Framebuffer() const {
    // Records the new size and compares the old one with it in a single step, so the attachments
    // are made again only after a change.
    if (std::exchange(_attached, Size()) != Size()) {
        _depth.Bind();
        Bind();
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, GpuName(), 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, _depth.GpuName(), 0);
    }
    return _framebuffer.Get();
}

void RenderTexture::Upload() const {
    if (std::exchange(_allocated, Size()) == Size()) return;
    // A null pointer reserves storage without filling it; what was drawn at the old size is gone.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _allocated.x, _allocated.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampling();
}

void RenderTexture::DepthBuffer::Upload() const {
    if (std::exchange(_allocated, Size()) == Size()) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, _allocated.x, _allocated.y, 0, GL_DEPTH_STENCIL,
                 GL_UNSIGNED_INT_24_8, nullptr);
    ApplySampling();
}

}  // namespace host
