/*
 * Compiles a shader's variants on demand and caches them by keywords and skinning.
 */
#include "host/render/Shader.h"

#include "host/render/Mesh.h"

namespace host {

ShaderProgram* Shader::Variant(std::span<const std::string> keywords, bool skinned) {
    for (const Compiled& variant : _variants) {
        // Keywords are compared in order, so the same two the other way round make a second
        // variant.
        if (variant.skinned == skinned && std::ranges::equal(variant.keywords, keywords)) return variant.program.get();
    }

    std::string defines = skinned ? fmt::format("#define SKINNED\n#define MOST_BONES {}\n", Mesh::kMostBones) : "";
    for (const std::string& keyword : keywords) defines += fmt::format("#define {}\n", keyword);
    // The entry is stored before compiling, so a failure leaves a null program that later calls
    // return without trying again.
    Compiled& variant = _variants.emplace_back(Compiled{{keywords.begin(), keywords.end()}, skinned});
    Guarded(*this, [&] { variant.program = std::make_unique<ShaderProgram>(_source, defines); });
    return variant.program.get();
}

}  // namespace host
