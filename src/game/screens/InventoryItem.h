#pragma once

#include "host/core/Color.h"
#include "host/scene/Component.h"

namespace host {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace host

namespace Game {

// The base of a card in the bag, the fish market or the bestiary: a picture, a name and a frame that marks it as
// picked.
class InventoryItem : public host::Component {
public:
    void Describe(host::Fields& field) override;

    host::Button& GetButton() const;

    void Choosed() { SetChoosed(true); }
    void UnCheck() { SetChoosed(false); }
    void SetChoosed(bool choosed);
    bool IsChoosed() const { return _border->IsActiveSelf(); }

protected:
    // Without a picture, the card keeps the one of its template.
    void Show(std::string_view name, std::shared_ptr<host::Sprite> picture);

    host::Ref<host::Image> _icon;

private:
    host::Ref<host::Text> _name;
    host::Ref<host::SceneObject> _border;
};

}  // namespace Game
