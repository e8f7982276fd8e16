/*
 * Draws the batcher's output from one streamed vertex buffer, with a shader variant for each kind
 * of paint. The constructor records the vertex layout once, so a frame only has to build, refill
 * the buffer and draw the ranges in order. Upload leaves the vertex array bound, and DrawBatch
 * relies on that.
 */
#include "host/ui/CanvasPass.h"

#include "host/core/Screen.h"
#include "host/render/DrawStats.h"
#include "host/render/GpuState.h"
#include "host/render/VertexLayout.h"
#include "host/ui/Font.h"
#include "host/ui/GlyphTexture.h"

namespace host {
namespace {

// By Graphic::Paint.
const std::string kKeywords[] = {"PLAIN", "BOX", "PICTURE", "GLYPHS"};

// In the order of their locations in canvas.glsl: the number of components and the offset.
constexpr std::pair<int, size_t> kAttributes[] = {
    {2, offsetof(UiVertex, position)},
    {4, offsetof(UiVertex, color)},
    {2, offsetof(UiVertex, uv)},
    {4, offsetof(UiVertex, box)},
    {4, offsetof(UiVertex, borderColor)},
    {1, offsetof(UiVertex, swell)},
    {4, offsetof(CanvasBatcher::Vertex, clip)},
};

}  // namespace

CanvasPass::CanvasPass() : _shader(Assets::Load<Shader>("shaders/canvas.glsl")) {
    // The vertex array remembers the buffer that is bound when an attribute is set, so both are
    // bound before the loop.
    glBindVertexArray(_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Get());
    GLuint location = 0;
    for (const auto& [components, offset] : kAttributes)
        attribute::Feed<CanvasBatcher::Vertex>(location++, components, offset);
    glBindVertexArray(0);

    // A glyph takes milliseconds to make, so a screen full of new ones would be a hitch.
    for (char32_t code = U'!'; code <= U'~'; ++code) Font::Get().PictureOf(code);
}

void CanvasPass::Draw() {
    _batcher.Build();
    if (_batcher.Batches().empty()) return;

    GpuState gpu;
    gpu.Set({.blend = Blend::Alpha, .cull = Cull::None, .depthTest = false}, false);
    // Comes after Set so that it has the last word on the blend function.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // The shader premultiplies.
    Upload();
    for (const CanvasBatcher::Batch& batch : _batcher.Batches()) DrawBatch(batch);
}

void CanvasPass::Upload() const {
    const std::span<const CanvasBatcher::Vertex> vertices = _batcher.Vertices();
    glBindVertexArray(_vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Get());
    // Replacing the whole store each frame spares the driver from waiting for draws that still
    // read the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
}

void CanvasPass::DrawBatch(const CanvasBatcher::Batch& batch) const {
    // The paint's number indexes kKeywords, so that table must keep the order of the enum. Without
    // a program the batch is skipped.
    const ShaderProgram* program = _shader->Variant({&kKeywords[static_cast<int>(batch.paint)], 1});
    if (!program) return;
    program->Use();
    const Vec2 screen = Screen::Size();
    glUniform2f(program->Location("uScreenSize"), screen.x, screen.y);

    // GlyphTexture catches up with the atlas when called, so glyphs added during Build are in it
    // by now.
    if (batch.paint == Graphic::Paint::Glyphs) GlyphTexture()->Bind();
    if (batch.paint == Graphic::Paint::Picture) (batch.texture ? *batch.texture : Texture::White()).Bind();
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    DrawStats::Running().AddCall(batch.count / 3);
}

}  // namespace host
