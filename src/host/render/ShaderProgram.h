#pragma once

#include "host/render/PropertyBlock.h"
#include "host/render/ShaderSource.h"

namespace host {

// One compiled variant of a shader. All of it needs a GL context.
class ShaderProgram {
public:
    // Where the `Frame` block of common.glsl is bound.
    static constexpr unsigned kFrameBinding = 0;

    // `defines` is a run of #define lines. Raises a ContentError if the source does not compile.
    ShaderProgram(const ShaderSource& source, std::string_view defines);

    void Use() const;
    // For uniforms that are set directly. Those whose names start with '_' are properties, and are left to Apply.
    int Location(const char* uniform) const;
    bool Reads(PropertyId id) const;

    // Gives the program in use its properties. Answers false if one of them is `target`, which cannot be sampled while
    // it is drawn to. A sampler `_XDepth` that nobody sets gets the depth of the render texture `_X`.
    bool Apply(const PropertyBlock& material, const PropertyBlock* block = nullptr, const Texture* target = nullptr);

private:
    struct Uniform {
        PropertyId id;
        int location;
        unsigned type;
        int unit = 0;
        std::optional<PropertyId> depthOf;
        Vec4 sent;
    };

    void ListProperties();
    static void Send(Uniform& uniform, Vec4 value);

    GpuObject _gpu{GpuObject::Kind::Program};
    std::vector<Uniform> _uniforms;
};

}  // namespace host
