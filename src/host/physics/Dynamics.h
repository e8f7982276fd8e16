#pragma once

#include <memory>

namespace host {

class RigidBody;

// Moves the simulated bodies and resolves their collisions. The library's world holds only the bodies that are awake
// and the colliders near them, so the rest of the scene costs nothing here.
class Dynamics {
public:
    static Dynamics& Get();

    Dynamics();
    ~Dynamics();

    void Step();

private:
    struct Solver;
    struct Mover;

    void Load(RigidBody& body, Mover& mover);
    void AdmitObstacles(RigidBody& body);
    static void Store(RigidBody& body, const Mover& mover);

    std::unique_ptr<Solver> _solver;
};

}  // namespace host
