/*
 * Turns clicks on child buttons into one event carrying the tab's position. A click does not open
 * the tab by itself: a listener has to call Open.
 */
#include "game/screens/TabBar.h"

#include "host/ui/Button.h"

namespace Game {

host::Transform& TabBar::Tab(size_t id) const {
    return *GetTransform().Children().at(id);
}

void TabBar::Open(size_t id) {
    for (size_t tab = 0; tab < GetTransform().Children().size(); ++tab) {
        // A tab without a marker is only a button.
        if (const auto marker = Tab(tab).Find("Selected")) marker->GetObject().SetActive(tab == id);
        // Panels may be fewer than tabs; an id past the last tab hides them all.
        if (tab < _panels.size()) _panels[tab]->SetActive(tab == id);
    }
}

void TabBar::OnCreate() {
    for (size_t id = 0; id < GetTransform().Children().size(); ++id) {
        Tab(id).GetComponent<host::Button>()->onClick.Add(*this, [this, id] { onClick.Raise(id); });
    }
}

}  // namespace Game
