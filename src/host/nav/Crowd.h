#pragma once

#include <recastnavigation/DetourCrowd.h>

#include "host/nav/PathAgent.h"
#include "host/nav/TiledMesh.h"

namespace host {

// Plans and steers for all the path agents, in steps that frames blend between. Only nav's sources include this.
class Crowd {
public:
    static Crowd& Get();

    TiledMesh& Mesh();
    // Drops the mesh, because the surfaces have changed. The agents plan again.
    void StartOver();

    // Puts the agent on the mesh unless it is there already. False if it stands too far from it.
    bool Admit(PathAgent& agent);
    void Dismiss(PathAgent& agent);

    void Update();

private:
    dtCrowd& Steering();
    dtCrowdAgent& StateOf(const PathAgent& agent) { return *Steering().getEditableAgent(agent._slot); }
    int FilterSlotFor(AreaMask areas);

    void Plan(PathAgent& agent, int& tileAllowance);
    void Step();
    void Prepare(PathAgent& agent);
    void Follow(PathAgent& agent);
    static void CountHoldUp(PathAgent& agent);
    void Stop(PathAgent& agent);

    std::optional<TiledMesh> _mesh;
    std::optional<dtCrowd> _steering;
    std::vector<AreaMask> _filters;
    float _unsteppedSeconds = 0;
};

}  // namespace host
