/*
 * Builds a landed fish from its species: Create places the model, adds this component to it,
 * starts the swimming and stores a freshly weighed record.
 */
#include "game/fishing/Fish.h"

#include "game/data/FishData.h"
#include "host/anim/Animator.h"
#include "host/physics/RigidBody.h"
#include "host/render/Renderer.h"
#include "host/scene/Scene.h"

namespace Game {

using namespace host;

Fish& Fish::Create(std::shared_ptr<FishData> species, Vec3 position, Quat rotation) {
    // A species without a model still gets an object, so that callers have something to move and a
    // record to read.
    SceneObject& object = species->model ? species->model->Instantiate() : SceneObject::Create(species->fishName);
    object.GetTransform().SetPose(position, rotation);
    // Kinematic, so that gravity and collisions do not pull it off the path it is moved along.
    if (const auto body = object.GetComponent<RigidBody>()) body->SetKinematic(true);
    KeepOffTheLens(object);

    auto& fish = object.AddComponent<Fish>();
    fish.StartAnimation();
    fish.InitFishData(std::move(species));
    return fish;
}

void Fish::KeepOffTheLens(SceneObject& model) {
    constexpr float kClosestToCamera = 1.5f;
    for (const Ref<Renderer>& renderer : model.GetComponentsInChildren<Renderer>())
        renderer->hideWithin = kClosestToCamera;
}

CaughtFish Fish::Weigh(const FishData& species) {
    // Rounded to hundredths before it is priced, so that the price fits the recorded weight. A
    // least weight of 2 and a draw of 0.337 give 267.4, then 267, and so 2.67.
    const float weight = static_cast<float>(RoundToInt(species.weightMin * (1 + Random().Value()) * 100)) / 100;
    return {species.fishName, species.size, species.rality, weight, weight * species.pircePerWeight};
}

void Fish::InitFishData(std::shared_ptr<FishData> data) {
    fishData = std::move(data);
    record = Weigh(*fishData);
}

void Fish::StartAnimation() const {
    if (const auto animator = Model().GetComponent<Animator>()) animator->Play("Swim");
}

float Fish::GetScaleFactor() const {
    constexpr float kMargin = 1.5f;
    const auto renderers = Model().GetComponentsInChildren<Renderer>();
    if (renderers.empty()) return 0;
    // Begins with a real renderer's box, as an empty one at the origin could stretch the result.
    Bounds bounds = renderers.front()->GetBounds();
    for (const Ref<Renderer>& renderer : renderers) bounds.Enclose(renderer->GetBounds());
    // The mean of width and height plus half as much again: 2 wide and 1 high gives 1.5, and then
    // 2.25.
    return (bounds.Size().x + bounds.Size().y) / 2 * kMargin;
}

Transform& Fish::Model() const {
    return GetTransform().ChildCount() > 0 ? GetTransform().Child(0) : GetTransform();
}

Routine Fish::Fade(float time) {
    co_await Seconds(time);
    GetObject().Destroy();
}

}  // namespace Game
