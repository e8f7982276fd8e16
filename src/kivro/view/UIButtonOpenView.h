#pragma once

#include "host/scene/Template.h"
#include "kivro/view/UIButtonBase.h"

namespace Kivro {

class View;

// A button that pushes a screen.
class UIButtonOpenView : public UIButtonBase {
public:
    void Describe(host::Fields& field) override { field("view", _view); }

    void SetView(host::AssetRef<host::Template> view) { _view = std::move(view); }
    void Button_OnClick() override;

    // The screen is empty if another push was still loading.
    host::Event<host::Ref<View>> eventViewOpened;

protected:
    virtual void OnViewOpened(host::Ref<View>) {}

private:
    host::Routine OpenView();

    host::AssetRef<host::Template> _view;
};

}  // namespace Kivro
