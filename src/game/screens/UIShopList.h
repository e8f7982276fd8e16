#pragma once

#include "host/scene/Scene.h"

namespace Game {

// The base of a shop's list of goods. A list builds its rows once, when it is first shown.
template <class Row>
class UIShopList : public host::Component {
protected:
    template <class Record>
    Row& AddRow(const host::Template& prefab, const std::shared_ptr<Record>& record) {
        Row& row = *prefab.Instantiate(_content).GetComponent<Row>();
        row.Init(record);
        _itemBtns.push_back(row);
        return row;
    }

    host::Ref<host::Transform> _content;
    // From the top down.
    std::vector<host::Ref<Row>> _itemBtns;
};

}  // namespace Game
