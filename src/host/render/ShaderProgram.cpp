/*
 * Compiles and links one GLSL program, then feeds it properties. The constructor attaches both
 * stages from the same source, links them, binds the frame block and lists the uniforms whose
 * names start with an underscore. For a draw, Use must come before Apply, which finds a value for
 * each listed uniform and sends it through Send or binds a texture to its unit. A compile or link
 * failure leaves the constructor by way of ShaderSource::Fail.
 */
#include "host/render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include "host/core/ScopeExit.h"

namespace host {
namespace {

constexpr int kLongestText = 1024;
constexpr std::string_view kDepthSuffix = "Depth";

void AttachStage(GLuint program, GLenum stage, const ShaderSource& source, std::string_view defines) {
    const std::string text = fmt::format("#version 300 es\n#define {}\n{}precision highp float;\n#line 1\n{}",
                                         stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", defines, source.Text());
    const GLuint shader = glCreateShader(stage);
    // GL keeps a deleted shader for as long as it is attached to a program, so this is right on
    // success and also frees it when Fail throws.
    const ScopeExit release([shader] { glDeleteShader(shader); });
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[kLongestText] = {};
        glGetShaderInfoLog(shader, kLongestText, nullptr, log);
        source.Fail(log);
    }
    glAttachShader(program, shader);
}

}  // namespace

ShaderProgram::ShaderProgram(const ShaderSource& source, std::string_view defines) {
    const GLuint program = _gpu.Get();
    AttachStage(program, GL_VERTEX_SHADER, source, defines);
    AttachStage(program, GL_FRAGMENT_SHADER, source, defines);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[kLongestText] = {};
        glGetProgramInfoLog(program, kLongestText, nullptr, log);
        source.Fail(log);
    }

    const GLuint frame = glGetUniformBlockIndex(program, "Frame");
    // The index is invalid when the linked program does not use the block, which is no error.
    if (frame != GL_INVALID_INDEX) glUniformBlockBinding(program, frame, kFrameBinding);
    ListProperties();
}

void ShaderProgram::ListProperties() {
    // glUniform1i below acts on the program in use, so this one has to be current.
    Use();
    GLint count = 0;
    glGetProgramiv(_gpu.Get(), GL_ACTIVE_UNIFORMS, &count);
    for (int index = 0, nextUnit = 0; index < count; ++index) {
        char characters[kLongestText] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_gpu.Get(), index, kLongestText, nullptr, &size, &type, characters);
        const std::string_view name = characters;
        if (!name.starts_with('_')) continue;

        Uniform& uniform = _uniforms.emplace_back(Uniform{name, Location(characters), type});
        if (type != GL_SAMPLER_2D) continue;
        // Samplers take units 0, 1, 2 and so on in the order they are listed. The unit is sent
        // once here, and Apply then just binds textures to it.
        uniform.unit = nextUnit++;
        glUniform1i(uniform.location, uniform.unit);
        // A sampler `_PondDepth` remembers `_Pond`, whose depth it falls back on.
        if (name.ends_with(kDepthSuffix)) uniform.depthOf = name.substr(0, name.size() - kDepthSuffix.size());
    }
}

void ShaderProgram::Use() const {
    glUseProgram(_gpu.Get());
}

int ShaderProgram::Location(const char* uniform) const {
    return glGetUniformLocation(_gpu.Get(), uniform);
}

bool ShaderProgram::Reads(PropertyId id) const {
    return std::ranges::count(_uniforms, id, &Uniform::id) > 0;
}

bool ShaderProgram::Apply(const PropertyBlock& material, const PropertyBlock* block, const Texture* target) {
    const auto find = [&](PropertyId id) {
        // The renderer's block wins over the material, and the material over the globals.
        const PropertyBlock::Property* property = block ? block->Find(id) : nullptr;
        if (!property) property = material.Find(id);
        return property ? property : PropertyBlock::Globals().Find(id);
    };

    for (Uniform& uniform : _uniforms) {
        const PropertyBlock::Property* property = find(uniform.id);
        if (uniform.type != GL_SAMPLER_2D) {
            // A property that nobody sets is sent as zero, so a value from the previous material
            // does not linger.
            Send(uniform, property ? property->value : Vec4());
            continue;
        }
        const bool wantsDepth = !property && uniform.depthOf;
        if (wantsDepth) property = find(*uniform.depthOf);
        const Texture* texture = property ? property->texture.get() : nullptr;
        // Compared before the texture is swapped for its depth, so reading the target's depth
        // through the fallback is refused too.
        if (texture && texture == target) return false;
        if (texture && wantsDepth) texture = texture->Depth();
        (texture ? *texture : Texture::White()).Bind(uniform.unit);
    }
    return true;
}

void ShaderProgram::Send(Uniform& uniform, Vec4 value) {
    // Stores the new value and compares the old one, so an unchanged value costs no GL call. The
    // first comparison holds as well, because `sent` starts at zero and so do uniforms after
    // linking. Setting a listed uniform elsewhere would make this record wrong.
    if (std::exchange(uniform.sent, value) == value) return;
    switch (uniform.type) {
        case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &value.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &value.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &value.x); break;
        // Whole-number uniforms get x rounded: 2.6 is sent as 3.
        default: glUniform1i(uniform.location, RoundToInt(value.x)); break;
    }
}

}  // namespace host
