/*
 * Makes a GL object at the first Get and deletes it with its owner, using the calls that belong to
 * its kind.
 */
#include "host/render/GpuObject.h"

#include <GLES3/gl3.h>

#include "host/render/Window.h"

namespace host {

GpuObject::~GpuObject() {
    // The context takes its objects with it.
    if (_name == 0 || !Window::HasContext()) return;
    switch (_kind) {
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}

// A name of 0 means that nothing is made yet, so an object that is not asked for costs nothing in
// GL. The first call needs a current context.
unsigned GpuObject::Get() const {
    if (_name != 0) return _name;
    switch (_kind) {
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
    return _name;
}

}  // namespace host
