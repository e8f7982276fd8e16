#pragma once

#include "kivro/core/MonoSingleton.h"
#include "kivro/view/View.h"

namespace Kivro {

// The stack of screens, and the canvas that they are drawn on. It closes them all when the scene changes.
class ViewContainer : public MonoSingleton<ViewContainer> {
public:
    // For MonoSingleton: the container comes from the framework's template, which gives it its canvas.
    static ViewContainer& CreateInstance();

    // See ViewHelper.
    host::Future<host::Ref<View>> PushAsync(host::AssetRef<host::Template> screen);

    // Empty if no screen is open. The others do nothing then.
    host::Ref<View> GetTopView();
    void PopTopView();
    void RevealTopView();
    void BlockTopView();

private:
    void OnEnable() override;
    void OnDisable() override;

    host::Task<host::Ref<View>> Push(host::AssetRef<host::Template> screen);
    View& CreateView(const host::Template& screen);
    void CoverTopView();
    void Restack(View& view);
    void Discard(View& view);
    void CloseAll();

    std::vector<host::Ref<View>> _views;
    bool _isTransiting = false;
};

}  // namespace Kivro
