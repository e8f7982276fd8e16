#pragma once

#include "host/scene/Component.h"

namespace host {
class Image;
class Sprite;
class Text;
}  // namespace host

namespace Game {

// One reward of a strip: its picture, and how many.
class MissionRewardSlotUI : public host::Component {
public:
    void Describe(host::Fields& field) override;

    // An empty text hides the label.
    void InitSlot(std::shared_ptr<host::Sprite> sprite, const std::string& textInput);

private:
    host::Ref<host::Image> _icon;
    host::Ref<host::Text> _text;
};

}  // namespace Game
