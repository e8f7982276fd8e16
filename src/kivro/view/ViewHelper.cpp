#include "kivro/view/ViewHelper.h"

#include "kivro/view/ViewContainer.h"

namespace Kivro {

namespace {

host::Task<host::Ref<View>> NoView() {
    co_return nullptr;
}

}  // namespace

host::Future<host::Ref<View>> ViewHelper::PushAsync(host::AssetRef<host::Template> screen) {
    const host::Ref<ViewContainer> container = ViewContainer::Instance();
    // There is none once the game is quitting.
    return container ? container->PushAsync(std::move(screen)) : host::StartTask(host::CancelSource(), NoView());
}

}  // namespace Kivro
