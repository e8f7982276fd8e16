/*
 * Loads and describes materials, and picks the shader variant that fits their keywords. The
 * keywords are kept sorted, so the order in which they were set does not change the list given to
 * the shader.
 */
#include "host/render/Material.h"

#include "host/render/Shader.h"

namespace host {

std::shared_ptr<Material> Material::Named(std::string_view name) {
    return Assets::Load<Material>(fmt::format("materials/{}.yaml", name));
}

void Material::Describe(Fields& field) {
    field.Required("shader", shader);
    field("properties", static_cast<PropertyBlock&>(*this));
    field("keywords", _keywords);
    std::ranges::sort(_keywords);

    field("blend", state.blend);
    // Must come before depthWrite and queue are read, or it would overwrite what the file says
    // about them.
    if (field.IsReading() && state.blend != Blend::Opaque) {
        state.depthWrite = false;
        queue = kTransparentQueue;
    }
    field("cull", state.cull);
    field("depthTest", state.depthTest);
    field("depthWrite", state.depthWrite);
    field("queue", queue);
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    // Erasing first keeps a keyword that is set twice from being listed twice.
    std::erase(_keywords, keyword);
    if (on) _keywords.emplace(std::lower_bound(_keywords.begin(), _keywords.end(), keyword), keyword);
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::count(_keywords, keyword) > 0;
}

ShaderProgram* Material::Program(bool skinned) const {
    return shader ? shader->Variant(_keywords, skinned) : nullptr;
}

}  // namespace host
