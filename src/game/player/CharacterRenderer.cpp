/*
 * Shows one of a body's skins by switching the chosen object on and the others off, and draws a
 * random one on the first frame unless the body is the player's.
 */
#include "game/player/CharacterRenderer.h"

#include "host/scene/Scene.h"

namespace Game {

void CharacterRenderer::Describe(host::Fields& field) {
    field("isPlayer", isPlayer);
    field("skins", skins);
}

void CharacterRenderer::SetRandomSkin() {
    SetSkin(host::Random().Integer(0, static_cast<int>(skins.size())));
}

void CharacterRenderer::SetSkin(int id) {
    if (id < 0 || id >= std::ssize(skins)) throw host::Error("there is no skin {}", id);
    for (int i = 0; i < std::ssize(skins); ++i) skins[i]->SetActive(i == id);
}

void CharacterRenderer::OnFirstFrame() {
    if (!isPlayer) SetRandomSkin();
}

}  // namespace Game
