/*
 * Instantiates popups under a shared root and tracks the open ones in a stack whose last entry is
 * the top. Popups push and pop themselves as they are enabled and disabled, and the manager passes
 * the enabled switch to whichever is on top.
 */
#include "kivro/view/PopupManager.h"

#include "host/core/Immortal.h"
#include "host/scene/Scene.h"
#include "host/ui/Canvas.h"

namespace Kivro {

namespace {

std::vector<host::Ref<Popup>>& MainStack() {
    static host::Immortal<std::vector<host::Ref<Popup>>> stack;
    return *stack;
}

void EnableTop(bool isEnabled) {
    // Several popups go at once when their scene does.
    std::erase(MainStack(), nullptr);
    if (!MainStack().empty()) MainStack().back()->SetEnabled(isEnabled);
}

host::Task<host::Ref<Popup>> LoadAndCreate(host::AssetRef<host::Template> reference) {
    std::shared_ptr<host::Template> loaded = co_await reference.LoadAsync();
    Popup& popup = PopupManager::Create(*loaded);
    // The closure keeps the template until the popup has closed. Moving it out on release leaves
    // the pointer empty, so a second onCloseEnd does not release it again.
    popup.onCloseEnd().Add(popup, [&popup, loaded = std::move(loaded)]() mutable {
        popup.GetObject().Destroy();
        if (loaded) host::Assets::Release(std::move(loaded));
    });
    co_return popup;
}

}  // namespace

Popup& PopupManager::Create(const host::Template& popup) {
    return *popup.Instantiate(root()).GetComponent<Popup>();
}

host::Future<host::Ref<Popup>> PopupManager::Create(host::AssetRef<host::Template> popup) {
    return host::StartTask(root(), LoadAndCreate(std::move(popup)));
}

host::Transform& PopupManager::root() {
    // The canvas found is kept, and looked for again only once the reference is empty.
    if (!_root) {
        const host::Ref<host::Canvas> canvas = host::Scene::Find<host::Canvas>();
        if (!canvas) throw host::Error("there is no canvas to show a popup on");
        _root = canvas->GetTransform();
    }
    return *_root;
}

host::Event<Popup&>& PopupManager::eventPopupOpened() {
    static host::Immortal<host::Event<Popup&>> event;
    return *event;
}

host::Event<Popup&>& PopupManager::eventPopupClosed() {
    static host::Immortal<host::Event<Popup&>> event;
    return *event;
}

void PopupManager::PushToStack(Popup& popup) {
    // Must come before the push, as it acts on whatever is last in the stack.
    EnableTop(false);
    MainStack().emplace_back(popup);
    eventPopupOpened().Raise(popup);
}

void PopupManager::PopFromStack(Popup& popup) {
    const host::Ref<Popup> leaving = popup;
    // Read before the erase, which changes the top. If A lies under B and A leaves, B stays
    // enabled and no closed event is raised.
    const bool wasTop = !MainStack().empty() && MainStack().back() == leaving;
    std::erase(MainStack(), leaving);
    if (!wasTop) return;
    EnableTop(true);
    eventPopupClosed().Raise(popup);
}

}  // namespace Kivro
