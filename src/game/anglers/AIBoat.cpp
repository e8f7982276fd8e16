/*
 * Shows one random boat from the list and lifts the angler until that boat's origin sits at sea
 * level.
 */
#include "game/anglers/AIBoat.h"

#include "host/scene/Scene.h"
#include "kivro/extensions/ExtensionsCollection.h"

namespace Game {

void AIBoat::Describe(host::Fields& field) {
    field("boatModel", _boatModel);
}

void AIBoat::ShowRandomBoat() {
    for (const auto& model : _boatModel) model->SetActive(false);
    host::SceneObject& boat = *Kivro::ExtensionsCollection::GetRandom(_boatModel);
    boat.SetActive(true);

    // Up comes the angler, until the boat floats.
    constexpr float kSeaLevel = 0;
    host::Transform& angler = GetTransform();
    // The boat moves along with the angler: one found at height -0.8 lifts both by 0.8.
    angler.SetPosition(angler.Position() + host::kUp * (kSeaLevel - boat.GetTransform().Position().y));
}

}  // namespace Game
