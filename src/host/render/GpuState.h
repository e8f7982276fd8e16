#pragma once

#include "host/render/Material.h"

namespace host {

// The GL switches during one pass, remembered so that only changes are sent. Before and after the pass, blending,
// culling and the depth test are off, and no program or vertex array is bound.
class GpuState {
public:
    GpuState() = default;
    GpuState(const GpuState&) = delete;
    GpuState& operator=(const GpuState&) = delete;
    ~GpuState();

    void Use(const ShaderProgram& program);
    // A mirrored object's triangles run the other way round.
    void Set(const DrawState& state, bool isMirrored);

private:
    const ShaderProgram* _program = nullptr;
    std::optional<Blend> _blend;
    std::optional<Cull> _cull;
    std::optional<bool> _depthTest;
    std::optional<bool> _depthWrite;
    std::optional<bool> _isMirrored;
};

}  // namespace host
