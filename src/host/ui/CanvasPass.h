#pragma once

#include "host/render/Shader.h"
#include "host/ui/CanvasBatcher.h"

namespace host {

// Draws the canvases over whatever is in the bound framebuffer, which is of the screen's size. Needs a GL context.
class CanvasPass {
public:
    CanvasPass();

    void Draw();

private:
    void Upload() const;
    void DrawBatch(const CanvasBatcher::Batch& batch) const;

    CanvasBatcher _batcher;
    std::shared_ptr<Shader> _shader;
    GpuObject _vertexArray{GpuObject::Kind::VertexArray};
    GpuObject _vertexBuffer{GpuObject::Kind::Buffer};
};

}  // namespace host
