#include "kivro/view/UIButtonOpenView.h"

#include "kivro/view/ViewHelper.h"

namespace Kivro {

void UIButtonOpenView::Button_OnClick() {
    // A task, since the new screen may hide the one that this button is on.
    host::StartTask(*this, OpenView());
}

host::Routine UIButtonOpenView::OpenView() {
    const auto push = ViewHelper::PushAsync(_view);
    const host::Ref<View> view = co_await push;
    eventViewOpened.Raise(view);
    OnViewOpened(view);
}

}  // namespace Kivro
