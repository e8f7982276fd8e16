#pragma once

#include "host/render/Camera.h"
#include "host/render/DrawList.h"

namespace host {

class GpuState;
class Renderer;

// Draws what one camera sees: the opaque surfaces, the sky where they leave room, then the transparent ones.
class ScenePass {
public:
    ScenePass();

    // Makes a texture, or the window if there is none, the thing that is drawn to.
    static void BindTarget(const RenderTexture* target);

    void Draw(const Camera& camera, const RenderTexture* target);

private:
    void Collect(const Camera& camera);
    void AddShadow(const Renderer& renderer);
    void AddSky();
    void SendFrame(const Camera& camera);
    void Clear(const Camera& camera);
    void DrawBatches(const Camera& camera, const RenderTexture* target);
    void CopyDepth(const RenderTexture* target);
    void DrawBatch(const DrawList::Batch& batch, const ShaderProgram& program);

    DrawList _list;
    Mesh _skyGrid;
    Material _sky;
    std::shared_ptr<Material> _shadow;
    std::shared_ptr<RenderTexture> _depthCopy = std::make_shared<RenderTexture>();

    GpuObject _frameBuffer{GpuObject::Kind::Buffer};
    GpuObject _instanceBuffer{GpuObject::Kind::Buffer};
};

}  // namespace host
