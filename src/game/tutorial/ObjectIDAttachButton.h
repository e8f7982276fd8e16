#pragma once

#include "host/scene/Component.h"

namespace Game {

class IDButton;

// The marker that keeps its parent, a button, in the registry for as long as it shows.
class ObjectIDAttachButton : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // Only sets the id.
    void InitButtonObjectID(std::shared_ptr<IDButton> id) { _buttonID = std::move(id); }
    void InitButtonID();
    void InitAgainThisButtonObjectID() { InitButtonID(); }
    void RemoveButtonID() const;

private:
    void OnFirstFrame() override { InitButtonID(); }
    void OnEnable() override { InitButtonID(); }
    // Destruction disables it first.
    void OnDisable() override { RemoveButtonID(); }

    std::shared_ptr<IDButton> _buttonID;
};

}  // namespace Game
