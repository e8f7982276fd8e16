#pragma once

#include "host/core/Event.h"
#include "host/scene/Component.h"

namespace Game {

// A row of tabs, which are its children. It marks the open one, and shows only that one's panel.
class TabBar : public host::Component {
public:
    void Describe(host::Fields& field) override { field("panels", _panels); }

    host::Transform& Tab(size_t id) const;
    void Open(size_t id);

    // With the tab's position, when one is clicked.
    host::Event<size_t> onClick;

private:
    void OnCreate() override;

    // In the order of the tabs. Tabs that only filter one list have none.
    std::vector<host::Ref<host::SceneObject>> _panels;
};

}  // namespace Game
