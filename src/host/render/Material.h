#pragma once

#include "host/render/PropertyBlock.h"

namespace host {

class Shader;
class ShaderProgram;

enum class Blend { Opaque, Alpha, Additive, Multiply };
enum class Cull { Back, Front, None };

// How a surface meets what is already drawn.
struct DrawState {
    bool operator==(const DrawState&) const = default;

    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool depthTest = true;
    bool depthWrite = true;
};

// A shader with values for its properties. A loaded material is shared: change a Copy to affect only some renderers.
//
//     shader: shaders/lit.glsl
//     properties: {_Color: "#FFC93C", _Strength: 0.5, _MainTex: pictures/net.png}
//     keywords: [_EMISSION]
//     blend: Alpha              # Also: cull, depthTest, depthWrite, queue.
class Material : public Asset, public PropertyBlock {
public:
    // Lower queues are drawn first: opaque ones front to back, then the sky, then transparent ones back to front.
    // A blended material is in the transparent queue and writes no depth, unless it says otherwise.
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kSkyQueue = 2500;
    static constexpr int kTransparentQueue = 3000;

    // content/materials/<name>.yaml.
    static std::shared_ptr<Material> Named(std::string_view name);

    void Describe(Fields& field) override;

    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    void SetKeyword(std::string_view keyword, bool on);
    bool HasKeyword(std::string_view keyword) const;
    // Needs a GL context. Null if the shader does not compile.
    ShaderProgram* Program(bool skinned = false) const;

    std::shared_ptr<Shader> shader;
    DrawState state;
    int queue = kOpaqueQueue;

private:
    std::vector<std::string> _keywords;  // In alphabetical order.
};

}  // namespace host
