#pragma once

#include <optional>

#include "host/content/Fields.h"
#include "host/ui/UiComponent.h"

namespace host {

// What an element asks of the layout that it is in.
class LayoutElement : public UiComponent {
public:
    void Describe(Fields& field) override {
        field("ignoreLayout", ignoreLayout);
        field("preferredWidth", preferredWidth);
        field("preferredHeight", preferredHeight);
        field("flexible", flexible);
    }

    bool ignoreLayout = false;
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    // Its weight when a row or column shares out the room that is left.
    float flexible = 0;

protected:
    void OnEnable() override {
        GetRectTransform().GetParts().layoutElement = this;
        GetRectTransform().InvalidateLayout();
    }
    void OnDisable() override { GetRectTransform().InvalidateLayout(); }
};

}  // namespace host
