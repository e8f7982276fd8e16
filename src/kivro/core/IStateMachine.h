#pragma once

namespace Kivro {

// A state written as a class.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    // When it is added to a machine.
    virtual void Init() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    // The machine never calls this; an owner that needs it does.
    virtual void OnFixUpdate() {}
    virtual void OnStop() {}
};

}  // namespace Kivro
