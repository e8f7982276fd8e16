#pragma once

#include "host/scene/Scene.h"

namespace host {
class Image;
class SpriteRenderer;
class Text;
class WorldText;
}  // namespace host

namespace Game {

// Fades labels and pictures in while its object is near them, and out again when it leaves.
class PlayerFader : public host::Component {
public:
    void Describe(host::Fields& field) override;

    float activateRange = 10;
    float fadeSpeed = 2;  // Opacity a second.

    std::vector<host::Ref<host::WorldText>> textWorldObjects;
    std::vector<host::Ref<host::Text>> textUIObjects;
    std::vector<host::Ref<host::SpriteRenderer>> spriteObjects;
    std::vector<host::Ref<host::Image>> imageObjects;

private:
    void OnFrame() override;

    template <class Element>
    void Fade(const std::vector<host::Ref<Element>>& elements) const;
};

}  // namespace Game
