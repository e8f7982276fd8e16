#pragma once

#include "assetgen/fish/Body.h"
#include "assetgen/kit/Image.h"
#include "assetgen/kit/Model.h"

namespace assetgen {

// One species, put together from its look.
class Creature {
public:
    explicit Creature(const Look& look);

    // Life-sized, centred, facing +z, with the clip "Swim".
    Model Rigged() const;
    Image Picture() const;
    // The template that the game instances: the model, laid across the hands.
    std::string TemplateYaml() const;

private:
    Vec3 ToModel(Vec3 point) const { return _toModel * glm::vec4(point, 1); }
    Binding BindingAt(Vec3 point) const;
    void Swim(float phase, Pose& pose) const;

    const Look& _look;
    Body _body;
    Mesh _mesh;  // In the body's space.
    float _scale = 1;
    Mat4 _toModel{1};
};

}  // namespace assetgen
