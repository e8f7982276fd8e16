#pragma once

#include "host/scene/Component.h"

namespace host {
class Image;
class Sprite;
class Text;
}  // namespace host

namespace Game {

// The base of an entry of the boat or the rod panel: a name in a border that says whether it is picked or bought.
class ItemShop : public host::Component {
public:
    void Describe(host::Fields& field) override;

    void Choosed() { ShowBorder(Border::Picked); }
    void UnCheck() { ShowBorder(_resting); }
    void Bought() { ShowBorder(_resting = Border::Bought); }

protected:
    void Init(std::string_view name);

private:
    enum class Border { Picked, Normal, Bought };

    void ShowBorder(Border border);

    host::Ref<host::Text> _name;
    host::Ref<host::Image> _border;
    // By Border.
    std::vector<std::shared_ptr<host::Sprite>> _borderSprite;

    Border _resting = Border::Normal;
};

}  // namespace Game
