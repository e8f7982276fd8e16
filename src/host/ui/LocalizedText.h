#pragma once

#include "host/content/Localization.h"
#include "host/ui/Text.h"
#include "host/ui/WorldText.h"

namespace host {

// Keeps the label beside it, on the canvas or in the world, in the current language.
class LocalizedText : public Component {
public:
    void Describe(Fields& field) override {
        field.Required("term", _term);
        if (field.IsReading()) field.Check(Localization::Has(_term), "term", "has no translation");
    }

private:
    int ExecutionOrder() const override { return kHostOrder; }
    void OnCreate() override {
        Localization::LanguageChanged().Add(this, &LocalizedText::Show);
        Show();
    }
    void Show() {
        const Ref<Text> onCanvas = GetComponent<Text>();
        TextBlock& label = onCanvas ? static_cast<TextBlock&>(*onCanvas) : *GetComponent<WorldText>();
        label.SetText(Localization::Translate(_term));
    }

    std::string _term;
};

}  // namespace host
