/*
 * Steps the opacity of four lists of elements towards 1 within range of this object and towards 0
 * outside it. One Fade template serves all four, since the AlphaOf and SetAlpha overloads hide
 * that a sprite keeps its colour in a plain field.
 */
#include "game/world/PlayerFader.h"

#include "host/render/SpriteRenderer.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "host/ui/WorldText.h"

namespace Game {

using namespace host;

namespace {

template <class Element>
float AlphaOf(const Element& element) {
    return element.GetColor().a;
}

// For a sprite, overload resolution prefers this plain function to the template above.
float AlphaOf(const SpriteRenderer& sprite) {
    return sprite.color.a;
}

template <class Element>
void SetAlpha(Element& element, float alpha) {
    element.SetAlpha(alpha);
}

void SetAlpha(SpriteRenderer& sprite, float alpha) {
    sprite.color.a = alpha;
}

}  // namespace

void PlayerFader::Describe(Fields& field) {
    field("activateRange", activateRange);
    field("fadeSpeed", fadeSpeed);
    field("textWorldObjects", textWorldObjects);
    field("textUIObjects", textUIObjects);
    field("spriteObjects", spriteObjects);
    field("imageObjects", imageObjects);
}

void PlayerFader::OnFrame() {
    Fade(textWorldObjects);
    Fade(textUIObjects);
    Fade(spriteObjects);
    Fade(imageObjects);
}

template <class Element>
void PlayerFader::Fade(const std::vector<Ref<Element>>& elements) const {
    for (const Ref<Element>& element : elements) {
        if (!element) continue;
        const float distance = glm::distance(GetTransform().Position(), element->GetTransform().Position());
        const float previous = AlphaOf(*element);
        // At a speed of 2, a full fade takes half a second.
        const float alpha = MoveTowards(previous, distance <= activateRange ? 1.0f : 0.0f, fadeSpeed * Time::Delta());
        // An element that has reached its target is neither written nor switched again.
        if (Approximately(alpha, previous)) continue;
        SetAlpha(*element, alpha);
        // A fully faded element is switched off. The fading runs from this component, so the first
        // step up from 0 can switch it on again.
        element->GetObject().SetActive(alpha > 0);
    }
}

}  // namespace Game
