#include "kivro/view/ViewContainer.h"

#include <ranges>

#include "host/core/Error.h"
#include "host/core/ScopeExit.h"
#include "kivro/core/LFactory.h"
#include "kivro/view/Backdrop.h"

namespace Kivro {

ViewContainer& ViewContainer::CreateInstance() {
    return *LFactory::viewContainerPrefab().Instantiate().GetComponent<ViewContainer>();
}

host::Future<host::Ref<View>> ViewContainer::PushAsync(host::AssetRef<host::Template> screen) {
    return host::StartTask(*this, Push(std::move(screen)));
}

host::Ref<View> ViewContainer::GetTopView() {
    std::erase(_views, nullptr);
    return _views.empty() ? nullptr : _views.back();
}

void ViewContainer::PopTopView() {
    if (GetTopView()) _views.pop_back();
}

void ViewContainer::RevealTopView() {
    if (const host::Ref<View> top = GetTopView()) top->Reveal();
}

void ViewContainer::BlockTopView() {
    if (const host::Ref<View> top = GetTopView()) top->Block();
}

void ViewContainer::OnEnable() {
    MonoSingleton::OnEnable();
    host::Scene::ActiveSceneChanged().Add(this, &ViewContainer::CloseAll);
}

void ViewContainer::OnDisable() {
    MonoSingleton::OnDisable();
    host::Scene::ActiveSceneChanged().Remove(this, &ViewContainer::CloseAll);
}

host::Task<host::Ref<View>> ViewContainer::Push(host::AssetRef<host::Template> screen) {
    if (std::exchange(_isTransiting, true)) co_return nullptr;
    const host::ScopeExit lowerGuard([this] { _isTransiting = false; });

    std::shared_ptr<host::Template> loaded = co_await screen.LoadAsync();
    View& view = CreateView(*loaded);
    CoverTopView();

    view.onCloseStart().Add(*this, [this, &view] { std::erase(_views, host::Ref<View>(view)); });
    view.onCloseEnd().Add(*this, [this, &view, loaded = std::move(loaded)]() mutable {
        host::Assets::Release(std::move(loaded));
        Discard(view);
    });
    view.Open();
    // A screen may close itself as soon as it is created.
    if (!view.IsClosed()) _views.emplace_back(view);
    view.onOpenStart().Add(*this, [this, &view] { Restack(view); });
    co_return view;
}

View& ViewContainer::CreateView(const host::Template& screen) {
    host::SceneObject& object = screen.Instantiate(GetTransform());
    object.SetActive(false);
    const host::Ref<View> view = object.GetComponent<View>();
    if (!view) {
        object.Destroy();
        throw host::Error("{} is not a screen: its top object has no View", screen.Path());
    }
    return *view;
}

void ViewContainer::CoverTopView() {
    // It is blocked already while the screen that was above it is still closing.
    if (GetTopView() && !GetTopView()->IsBlocked()) BlockTopView();
}

// Takes back a screen that was opened again before its close had ended.
void ViewContainer::Restack(View& view) {
    if (std::ranges::count(_views, host::Ref<View>(view)) > 0) return;
    CoverTopView();
    _views.emplace_back(view);
    for (const auto& backdrop : GetComponentsInChildren<Backdrop>()) {
        if (backdrop->IsBehind(view)) backdrop->GetTransform().SetAsLastSibling();
    }
    view.GetTransform().SetAsLastSibling();
}

void ViewContainer::Discard(View& view) {
    view.GetObject().Destroy();
    // The top is not blocked if this screen closed underneath it.
    if (GetTopView() && GetTopView()->IsBlocked()) RevealTopView();
}

void ViewContainer::CloseAll() {
    const std::vector<host::Ref<View>> views = std::exchange(_views, {});
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        if (*view) (*view)->Close();
    }
}

}  // namespace Kivro
