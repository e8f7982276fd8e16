#pragma once

#include "host/scene/Scene.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace Game {

// The base of the simple shops that take no cash: a list with an entry for each record of a table, the details of the
// picked one, and a button that gets it. They work on the name-keyed save blocks and never save.
template <class Entry, class Record>
class PanelShop : public host::Component {
public:
    void Describe(host::Fields& field) override {
        field("content", _content);
        field("name", _name);
        field("buttonEquip", _buttonEquip);
        field("buttonSprite", _buttonSprite);
    }

    // Picks the entry at this position of the table, and shows its record.
    void Preview(size_t index) {
        for (const host::Ref<Entry>& entry : _itemBtns) entry->UnCheck();
        _curIndex = index;
        PickedEntry().Choosed();
        ShowRecord(PickedRecord());
    }

protected:
    using Table = std::vector<std::shared_ptr<Record>>;

    // For the first frame.
    void Build(const host::Template& prefab, const Table& table) {
        _table = table;
        for (size_t index = 0; index < table.size(); ++index) {
            const host::SceneObject& object = prefab.Instantiate(_content);
            _itemBtns.push_back(object.GetComponent<Entry>());
            SetUpEntry(*_itemBtns.back(), table[index]);
            object.GetComponent<host::Button>()->onClick.Add(*this, [this, index] { Preview(index); });
        }
        if (table.empty()) return;
        _buttonEquip->onClick.Add(this, &PanelShop::Get);
        Preview(0);
    }

    virtual void SetUpEntry(Entry& entry, const std::shared_ptr<Record>& record) = 0;
    virtual void ShowRecord(const Record& record) = 0;
    // What the button does.
    virtual void Get() = 0;

    Entry& PickedEntry() const { return *_itemBtns.at(_curIndex); }
    const Record& PickedRecord() const { return *_table.at(_curIndex); }

    // For goods that are had once: the button is there only until then.
    void ShowButton(bool isOwned, std::string_view ownedText) const {
        _buttonEquip->GetComponent<host::Image>()->SetSprite(_buttonSprite.at(isOwned ? 1 : 0));
        _buttonEquip->GetComponentInChildren<host::Text>(host::Include::Inactive)->SetText(isOwned ? ownedText : "Buy");
        _buttonEquip->SetInteractable(!isOwned);
        _buttonEquip->GetObject().SetActive(!isOwned);
    }

    void ShowJustBought() {
        PickedEntry().Bought();
        Preview(_curIndex);
    }

    host::Ref<host::Text> _name;

private:
    host::Ref<host::Transform> _content;
    host::Ref<host::Button> _buttonEquip;
    // Not owned, and owned.
    std::vector<std::shared_ptr<host::Sprite>> _buttonSprite;

    Table _table;
    std::vector<host::Ref<Entry>> _itemBtns;
    size_t _curIndex = 0;
};

}  // namespace Game
