#pragma once

#include "host/scene/Component.h"

namespace Game {

class Player;

// Brings the angler and the camera into line for a cast, so that the bobber flies into the picture. Whichever of the
// two the player turned last keeps its heading, and the other comes round to it. The camera also rises to see the
// water.
class CastAligner : public host::Component {
public:
    bool isAligning = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    host::Ref<Player> _player;
    bool _cameraLeads = false;
};

}  // namespace Game
