#pragma once

#include "host/core/Error.h"
#include "host/scene/Template.h"
#include "kivro/view/Popup.h"

namespace Kivro {

// Creates popups, and keeps the stack of those that are open.
class PopupManager {
public:
    static Popup& Create(const host::Template& popup);
    // Loads the template first. The popup and the template both go when it has closed.
    static host::Future<host::Ref<Popup>> Create(host::AssetRef<host::Template> popup);

    // Where popups are created: unless it is set, the first canvas in the scene. Raises an Error if there is none.
    static host::Transform& root();
    static void SetRoot(host::Ref<host::Transform> root) { _root = root; }

    static host::Event<Popup&>& eventPopupOpened();
    // Only for a popup that was the top one.
    static host::Event<Popup&>& eventPopupClosed();

    // For the popups themselves.
    static void PushToStack(Popup& popup);
    static void PopFromStack(Popup& popup);

private:
    static inline host::Ref<host::Transform> _root;
};

}  // namespace Kivro
