#pragma once

#include <vector>

#include "host/core/Ref.h"

namespace host {
class Renderer;
class Transform;
}  // namespace host

namespace Game {

class FishingLine;
class MainGUI;
class Player;

// What a cut-scene takes from the player while it plays and gives back at its end: the HUD, the play controls and a
// rod in hand, whose cast button and line would otherwise stand in the picture. A rod that was out is taken out
// again, unless the player has meanwhile gone on to something else. The lines of the anglers who fish beside the
// player would cut across the picture too, and their bobbers would float on alone: both are hidden as long.
class CutsceneHold {
public:
    void Begin(const host::Ref<Player>& player, const host::Ref<MainGUI>& hud);
    void End();

    bool IsHolding() const { return _holding; }

private:
    void HideBobber(const host::Transform& bobber);

    host::Ref<Player> _player;
    host::Ref<MainGUI> _hud;
    bool _holding = false;
    bool _hadRodOut = false;
    std::vector<host::Ref<FishingLine>> _lines;
    std::vector<host::Ref<host::Renderer>> _bobbers;
};

}  // namespace Game
