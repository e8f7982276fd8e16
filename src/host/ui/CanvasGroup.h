#pragma once

#include "host/content/Fields.h"
#include "host/ui/UiComponent.h"

namespace host {

// Fades, locks or lets fingers through its element and everything below it.
class CanvasGroup : public UiComponent {
public:
    void Describe(Fields& field) override {
        field("alpha", _alpha);
        field("interactable", _interactable);
        field("blocksPointer", _blocksPointer);
    }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

    // Whether the controls below respond. They stop fingers either way.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    // Whether fingers meet the graphics below at all.
    bool BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }

protected:
    void OnEnable() override { GetRectTransform().GetParts().group = this; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksPointer = true;
};

}  // namespace host
