#pragma once

#include <memory>

#include "host/core/Event.h"
#include "host/ui/Control.h"

namespace host {

class Template;
class Text;

// Shows one of several texts, and on a click a list to choose another from.
class Dropdown : public Control, public PressHandler {
public:
    void Describe(Fields& field) override;  // And the action Close.

    const std::vector<std::string>& Options() const { return _options; }

    // The position of the chosen option. The setters keep it within the list.
    int GetValue() const { return _value; }
    void SetValue(int index);
    void SetValueSilently(int index);

    void Open();
    void Close();

    void OnPointerClick(const PointerEvent&) override;

    Event<int> onValueChanged;

private:
    void OnEnable() override { SetValueSilently(_value); }
    void OnDisable() override { Close(); }
    void AddItem(int index);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _caption;
    // Shown while it is open. Each option becomes an `item`, which has a Button and a Text, below `items`.
    Ref<SceneObject> _list;
    Ref<Transform> _items;
    std::shared_ptr<Template> _item;
};

}  // namespace host
