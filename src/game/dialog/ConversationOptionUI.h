#pragma once

#include "game/dialog/InteractiveOptionUI.h"

namespace host {
class Image;
class RectTransform;
class Sprite;
}  // namespace host

namespace Game {

// One button of the option list. It has an icon, and is as tall as its text needs.
class ConversationOptionUI : public InteractiveOptionUI {
public:
    void Describe(host::Fields& field) override;

    // Without an icon, the template's stays.
    void ShowOption(std::shared_ptr<host::Sprite> iconOption, std::string_view textInput,
                    std::function<void()> actionOption);
    void UpdateTextZone(const host::Text& textInput, host::RectTransform& zoneParentText) const;
    void testAutoSetSize() const;

private:
    void OnEnable() override { testAutoSetSize(); }

    host::Ref<host::Image> _iconOption;
    // The height beyond the text's.
    float _ofsetSizeOption = 55;
};

}  // namespace Game
