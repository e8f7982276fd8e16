/*
 * Keeps a chosen index with its caption, and a list whose entries are made when it first opens.
 * Clicking an entry closes the list and hands its index to SetValue, which raises the event only
 * if the kept value changes.
 */
#include "host/ui/Dropdown.h"

#include "host/scene/Template.h"
#include "host/ui/Button.h"
#include "host/ui/Text.h"

namespace host {

void Dropdown::Describe(Fields& field) {
    Control::Describe(field);
    field("options", _options);
    field("value", _value);
    field.Required("caption", _caption);
    field.Required("list", _list);
    field.Required("items", _items);
    field.Required("item", _item);
    field("onValueChanged", onValueChanged);
    field.Action("Close", this, &Dropdown::Close);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueSilently(index);
    if (_value != before) onValueChanged.Raise(_value);
}

void Dropdown::SetValueSilently(int index) {
    // Of three options, 7 becomes 2. With no options the upper limit is -1, and the outer max
    // still gives 0.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    _caption->SetText(_options.empty() ? std::string_view() : _options[_value]);
}

void Dropdown::Open() {
    // Entries stay after closing, so reopening adds only those still lacking.
    for (int index = _items->ChildCount(); index < static_cast<int>(_options.size()); ++index) AddItem(index);
    _list->SetActive(true);
}

void Dropdown::Close() {
    if (_list) _list->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (Responds()) Open();
}

void Dropdown::AddItem(int index) {
    SceneObject& item = _item->Instantiate(_items);
    item.SetName(_options[index]);
    item.GetComponentInChildren<Text>()->SetText(_options[index]);
    item.GetComponentInChildren<Button>()->onClick.Add(*this, [this, index] {
        // Closed first, so that listeners find the list already hidden.
        Close();
        SetValue(index);
    });
}

}  // namespace host
