/*
 * Creates a popup from its template on a click or a direct SpawnPopup call, then hands it to the
 * event's listeners and after them to the subclass hook.
 */
#pragma once

#include "kivro/view/PopupManager.h"
#include "kivro/view/UIButtonBase.h"

namespace Kivro {

// A button that opens a popup.
class UIButtonOpenPopup : public UIButtonBase {
public:
    void Describe(host::Fields& field) override { field("popup", _popup); }

    void Button_OnClick() override { SpawnPopup(); }

    Popup& SpawnPopup() {
        // The result is a reference, so a missing template cannot be answered with null.
        if (!_popup) throw host::Error("{} has no popup to open", Label());
        Popup& popup = PopupManager::Create(*_popup);
        eventSpawnPopup.Raise(popup);
        HandleSpawnPopup(popup);
        return popup;
    }

    host::Event<Popup&> eventSpawnPopup;

protected:
    virtual void HandleSpawnPopup(Popup&) {}

private:
    std::shared_ptr<host::Template> _popup;
};

}  // namespace Kivro
