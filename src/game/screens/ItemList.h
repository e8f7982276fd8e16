#pragma once

#include "host/scene/Component.h"
#include "host/scene/Template.h"

namespace Game {

// The base of a panel or a screen that lists cards, and says so kindly while it has none.
class ItemList : public host::Component {
public:
    void Describe(host::Fields& field) override {
        field.Required("prefab", _prefab);
        field("content", _content);
        field("emptyNote", _emptyNote);
    }

protected:
    // Adds a card at the end.
    template <class Item>
    Item& AddItem() {
        ShowEmptyNote(false);
        return *_prefab->Instantiate(_content).GetComponent<Item>();
    }
    void ShowEmptyNote(bool show) {
        if (_emptyNote) _emptyNote->SetActive(show);
    }

    host::Ref<host::Transform> _content;

private:
    std::shared_ptr<host::Template> _prefab;
    // Optional. It shows until the first card is added.
    host::Ref<host::SceneObject> _emptyNote;
};

}  // namespace Game
