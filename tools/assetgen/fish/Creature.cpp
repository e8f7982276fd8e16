#include "assetgen/fish/Creature.h"

#include <fmt/core.h>

#include "assetgen/fish/Anatomy.h"
#include "assetgen/kit/Render.h"

namespace assetgen {
namespace {

// Bones are numbered from the head back; a ray's wing tips follow. They stand on the body's rings and slide without
// turning, so faces stay flat and their markings stay on them.
constexpr std::array kSpine{0.3f, 0.48f, 0.66f, 0.84f, 1.0f, 1.6f};
constexpr int kWingBone = kSpine.size();
constexpr float kWingRoot = 0.27f;
constexpr float kWingSpan = 0.5f;

// How far the hands are below the angler's hand points.
constexpr float kSmallGrip = 0.1f;
constexpr float kBigGrip = 0.3f;
constexpr float kBalancePoint = 0.52f;
constexpr int kRayTilt = -28;  // Shows its back to the camera behind the angler.

}  // namespace

Creature::Creature(const Look& look) : _look(look), _body(look), _mesh(_body.Skin()) {
    _mesh.Add(Fins(look, _body)).Add(Face(look, _body)).Add(Markings(look, _body)).Add(Ornaments(look, _body));
    _mesh.Warp([this](Vec3 point) { return point + kUp * _body.WindingAt(-point.z); });
    const Bounds bounds = _mesh.Measure();
    _scale = look.metres / bounds.Size().z;
    const Quat roll = Euler({0, 0, look.plan.carriage == Carriage::Level ? 90 : 0});
    _toModel = Transform{{0, 0, -bounds.Centre().z * _scale}, roll, Vec3(_scale)}.Matrix();
}

Model Creature::Rigged() const {
    Model model;
    for (std::size_t bone = 0; bone < kSpine.size(); ++bone) {
        model.AddBone(fmt::format("Spine{}", bone), ToModel(FromSide({kSpine[bone], 0})), bone == 0 ? kNoParent : 0);
    }
    if (_look.plan.carriage == Carriage::Level) model.AddBone("Wings", Vec3(0), 0);
    model.AddSkinnedMesh("Skin", Mesh(_mesh).Bind([this](Vec3 point) { return BindingAt(point); }).Apply(_toModel));
    const float seconds = _look.IsBig() ? 1.2f : 0.6f;
    model.AddClip("Swim", seconds, [&](float time, Pose& pose) { Swim(time / seconds, pose); });
    return model;
}

Binding Creature::BindingAt(Vec3 point) const {
    const auto [next, share] = StretchAt(kSpine, -point.z);
    if (_look.plan.carriage == Carriage::Level && std::abs(point.y) > kWingRoot) {
        return {next - 1, kWingBone, std::min((std::abs(point.y) - kWingRoot) / kWingSpan, 1.0f)};
    }
    return {next - 1, next, share};
}

// A wave runs down the spine and grows as it goes.
void Creature::Swim(float phase, Pose& pose) const {
    const Carriage carriage = _look.plan.carriage;
    const Vec3 beat = (carriage == Carriage::Level || carriage == Carriage::Fluked ? kUp : kRight) * _scale;
    for (std::size_t bone = 0; bone < kSpine.size(); ++bone) {
        const float along = kSpine[bone];
        const float reach = bone == 0 ? 0.2f : along * along * 1.4f;
        pose[bone].position += beat * _look.plan.sway * reach * Wave(phase - std::min(along, 1.2f) * 0.8f);
    }
    if (carriage == Carriage::Level) pose[kWingBone].position += beat * 0.22f * Wave(phase);
}

Image Creature::Picture() const {
    Mesh mesh = _mesh;
    Vec3 angles{6, -98, 0};
    if (_look.plan.carriage == Carriage::Fluked) angles = {24, -100, 0};
    if (_look.Has(kHammer)) angles = {28, -118, 0};
    // Long fish fill a square better when they leap.
    const Vec3 size = mesh.Measure().Size();
    const float slenderness = size.z / size.y;
    return Render(mesh.Rotate({-glm::clamp((slenderness - 1.3f) * 22, 0.0f, 32.0f), 0, 0}),
                  {.angles = angles, .outline = 4, .fill = 0.22f});
}

std::string Creature::TemplateYaml() const {
    const bool isLevel = _look.plan.carriage == Carriage::Level;
    const Vec2 girth = _body.GirthAt(kBalancePoint) * _scale;
    const float belly = isLevel ? girth.x : girth.y - _body.WindingAt(kBalancePoint) * _scale;
    // A small fish is gripped by its flanks, and kept clear of the angler's chest and face.
    Vec3 lift = _look.IsBig() ? Vec3(0, belly * 0.9f - kBigGrip, 0) : Vec3(0, belly * 0.6f - kSmallGrip, girth.x / 2);
    lift.x = -ToModel(FromSide({kBalancePoint, 0})).z;
    return fmt::format(R"(template: templates/fish.yaml
overrides:
  Body:
    components:
      Animator: {{model: models/fish/{0}.glb}}
    children:
      - {{name: Model, template: models/fish/{0}.glb, position: [{1:.3f}, {2:.3f}, {3:.3f}], rotation: [0, 90, {4}]}}
)",
                       _look.name, lift.x, lift.y, lift.z, isLevel ? kRayTilt : 0);
}

}  // namespace assetgen
