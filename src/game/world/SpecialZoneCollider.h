#pragma once

#include "host/scene/Component.h"

namespace Game {

class MissionChain;

// A wall round a zone that opens for good when a mission chain is done.
class SpecialZoneCollider : public host::Component {
public:
    void Describe(host::Fields& field) override;

private:
    void OnFirstFrame() override;
    void OnCollisionEnter(const host::Collision& collision) override;

    void OpenZone();
    bool IsMissionDone() const;

    std::shared_ptr<MissionChain> _missionToOpen;
    std::string _zoneName;
};

}  // namespace Game
