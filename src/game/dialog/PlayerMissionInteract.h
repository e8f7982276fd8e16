#pragma once

#include "host/scene/Component.h"

namespace Game {

class InteractObject;

// Looks for things to use in a cone ahead of the player, and has the option list show a button for each.
class PlayerMissionInteract : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // Withdraws the options and stops looking.
    void DisableInteract();
    // Looks afresh: everything in reach is offered again.
    void EnableInteract();
    bool IsInteracted() const { return isInteracted; }
    // Degrees to either side of straight ahead in which things are offered.
    float AngleCheckInteract() const { return _angleCheckInteract; }

    // Whether the last request was to show an option rather than to remove one.
    bool isInteracted = false;

private:
    // An option that is on show. It can be withdrawn even after its object has gone.
    struct Offer {
        host::Ref<InteractObject> object;
        int id = 0;
        std::string title;
    };

    void OnLateFrame() override;
    void FindObjects();
    bool IsAhead(const InteractObject& object) const;
    bool IsFound(const Offer& offer) const;
    void RequestOption(InteractObject& object);
    void RequestRemoval(const Offer& offer);
    void Interact(InteractObject& object);

    float _radiusCheckBoat = 5.1f;
    // To either side of straight ahead.
    float _angleCheckInteract = 50;

    std::vector<host::Ref<InteractObject>> _objectInteractList;
    std::vector<Offer> _objectInteractListTemp;
};

}  // namespace Game
