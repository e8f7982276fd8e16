#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

// Private to the renderer: where common.glsl expects each vertex attribute.
namespace host::attribute {

inline constexpr GLuint kPosition = 0;
inline constexpr GLuint kNormal = 1;
inline constexpr GLuint kColor = 2;
inline constexpr GLuint kUv = 3;
inline constexpr GLuint kBones = 4;
inline constexpr GLuint kWeights = 5;
inline constexpr GLuint kModel = 6;  // Four columns.
inline constexpr GLuint kTint = 10;

// Feeds an attribute from the bound array buffer, which holds Records.
template <class Record>
void Feed(GLuint location, int components, size_t offset, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(location);
    // GL takes the offset into the bound vertex buffer as a pointer.
    glVertexAttribPointer(location, components, type, GL_FALSE, sizeof(Record),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace host::attribute
