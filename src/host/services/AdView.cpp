/*
 * Puts an ad on a canvas of its own over the game. The constructor instantiates the template,
 * hides it and finds the "Ad" element that the other methods work on; the destructor destroys the
 * canvas.
 */
#include "host/services/AdView.h"

#include "host/scene/Scene.h"
#include "host/ui/Graphic.h"
#include "host/ui/RectTransform.h"

namespace host {
namespace {

// By AdPosition.
const Vec2 kAnchors[] = {{0, 1}, {0.5f, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};

void Anchor(RectTransform& element, AdPosition position) {
    // The same point serves as anchor and pivot: BottomCenter gives {0.5, 0}, which lays the
    // middle of the element's lower edge on that of its parent.
    const Vec2 anchor = kAnchors[static_cast<size_t>(position)];
    element.SetAnchors(anchor, anchor);
    element.SetPivot(anchor);
    element.SetAnchoredPosition({0, 0});
}

}  // namespace

AdView::AdView(const std::string& templatePath) : _canvas(&Assets::Load<Template>(templatePath)->Instantiate()) {
    _canvas->KeepAcrossLoads();
    _canvas->SetActive(false);
    _ad = _canvas->GetTransform().FindDescendant("Ad")->GetComponent<RectTransform>();
}

AdView::~AdView() {
    // The scene may have destroyed the canvas already, which leaves this empty.
    if (_canvas) _canvas->Destroy();
}

void AdView::Place(AdPosition position) {
    Anchor(*_ad, position);
}

void AdView::PlaceMark(AdPosition corner) {
    // The corner is one of the mark's parent, not of the screen.
    Anchor(*_ad->FindDescendant("Mark")->GetComponent<RectTransform>(), corner);
}

void AdView::SetSize(Vec2 size) {
    _ad->SetSize(size);
}

void AdView::SetBackground(Color color) {
    _ad->GetComponent<Graphic>()->SetColor(color);
}

void AdView::SetVisible(bool visible) {
    _canvas->SetActive(visible);
}

}  // namespace host
