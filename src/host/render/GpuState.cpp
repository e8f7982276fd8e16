/*
 * Sends GL the blending, culling, depth and winding that a draw needs, skipping what the last call
 * already set. The remembered values hold just while nothing else changes these switches during
 * the pass.
 */
#include "host/render/GpuState.h"

#include <GLES3/gl3.h>

#include "host/render/ShaderProgram.h"

namespace host {
namespace {

template <class T>
bool Changes(std::optional<T>& known, T wanted) {
    // Stores the wanted value and compares it with the old one. An empty optional differs from any
    // value, so the first Set sends everything.
    return std::exchange(known, wanted) != wanted;
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    switch (blend) {
        case Blend::Opaque: break;
        case Blend::Alpha:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case Blend::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

}  // namespace

GpuState::~GpuState() {
    // The depthWrite left at its default of true matters too: with the depth mask off, a later
    // glClear would not clear the depth.
    Set({.cull = Cull::None, .depthTest = false}, false);
    glUseProgram(0);
    glBindVertexArray(0);
}

void GpuState::Use(const ShaderProgram& program) {
    if (std::exchange(_program, &program) != &program) program.Use();
}

void GpuState::Set(const DrawState& state, bool isMirrored) {
    if (Changes(_blend, state.blend)) SetBlend(state.blend);
    if (Changes(_cull, state.cull)) {
        Switch(GL_CULL_FACE, state.cull != Cull::None);
        glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    }
    if (Changes(_depthTest, state.depthTest)) {
        Switch(GL_DEPTH_TEST, state.depthTest);
        glDepthFunc(GL_LEQUAL);  // The sky lies on the far plane.
    }
    if (Changes(_depthWrite, state.depthWrite)) glDepthMask(state.depthWrite);
    if (Changes(_isMirrored, isMirrored)) glFrontFace(isMirrored ? GL_CCW : GL_CW);
}

}  // namespace host
