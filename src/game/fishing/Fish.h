#pragma once

#include "game/data/CaughtFish.h"
#include "game/data/Fwd.h"
#include "host/scene/Component.h"

namespace Game {

// A landed fish on its way from the water to an angler's hands.
class Fish : public host::Component {
public:
    // Creates the species' model, held still, and weighs it.
    static Fish& Create(std::shared_ptr<FishData> species, host::Vec3 position, host::Quat rotation = {});
    // A fish model is not drawn while the camera is inside or right beside it: a landed fish flies a high arc to the
    // hands, and an angler who shows off a big catch may stand at the camera, where either would fill the view.
    static void KeepOffTheLens(host::SceneObject& model);
    // Rolls a weight from the species' least to twice that, and prices it.
    static CaughtFish Weigh(const FishData& species);

    void InitFishData(std::shared_ptr<FishData> data);
    void StartAnimation() const;
    // How large an effect must be to surround it.
    float GetScaleFactor() const;
    void ResetModelPosition() const { Model().SetLocalPosition({}); }

    // Destroys the object after this long, and a frame at least.
    void FadeOut(float time) { StartRoutine(Fade(time)); }

    std::shared_ptr<FishData> fishData;
    // What the bag keeps of it.
    CaughtFish record;

private:
    host::Transform& Model() const;
    host::Routine Fade(float time);
};

}  // namespace Game
