#pragma once

#include "host/scene/Scene.h"

namespace Game {

// Keeps its object at a target's position, without taking on the target's rotation as a child would.
class Test : public host::Component {
public:
    void Describe(host::Fields& field) override { field.Required("target", _target); }

private:
    void OnFrame() override { GetTransform().SetPosition(_target->Position()); }

    host::Ref<host::Transform> _target;
};

}  // namespace Game
