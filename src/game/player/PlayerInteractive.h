#pragma once

#include "host/scene/Component.h"

namespace Game {

class FishingArea;
class NPC;
class PlayerMissionInteract;

// Looks round the player late in each frame for a shopkeeper in view and for the water of a fishing zone.
class PlayerInteractive : public host::Component {
public:
    void Describe(host::Fields& field) override;

    float radiusCheckNPCs = 5.1f;
    // The whole width of the cone of view.
    float angle = 0;
    host::LayerMask targetMask;
    host::LayerMask obstructionMask;

    float radiusCheckFishingZone = 10;
    host::LayerMask waterLayerMask;

    bool isInFishingZone = false;
    // Whether a shopkeeper was in view at the last look.
    bool lastValidTargetState = false;

private:
    void OnLateFrame() override;

    void ProbeShopkeepers();
    void ProbeWater();
    host::Ref<NPC> FindShopkeeperInView() const;
    bool IsInView(host::Vec3 point) const;
    host::Ref<FishingArea> FindFishingArea() const;

    // While it has an option up, no shopkeeper is announced.
    host::Ref<PlayerMissionInteract> _missionInteract;
};

}  // namespace Game
