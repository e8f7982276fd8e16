#pragma once

#include "game/screens/BuffOption.h"
#include "kivro/core/MonoCached.h"

namespace Game {

// The buff screen: the rod's or the charm's panel, with the button that takes the offer, free or for an ad.
class BuffView : public Kivro::MonoCached {
public:
    void Describe(host::Fields& field) override;

    // The step is the one the charm is offered for; its fish comes from the option.
    void InitBuff(BuffType type, BuffOption& option, host::Ref<const MissionStepData> step = {});

    void RodBuffActive();
    void CharmBuffActive();
    // Applies the buff at once while it is free, and otherwise after a rewarded ad. Either way the free offer is used.
    void ActivateBuff(bool isFree, void (*useBuff)(), const std::string& placement);

private:
    void OnFirstFrame() override;
    void ApplyAndClose();

    host::Ref<host::SceneObject> _rodBuffPanel;
    host::Ref<host::SceneObject> _charmBuffPanel;
    host::Ref<host::Button> _rod;
    host::Ref<host::Button> _charm;
    host::Ref<host::Image> _iconFishPreview;
    host::Ref<BuffOption> _option;
    // An offer is taken once, however fast the taps.
    bool _isTaken = false;
};

}  // namespace Game
