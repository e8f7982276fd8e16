#pragma once

#include "host/ui/RectTransform.h"

namespace host {

// One of the host's own components that sits on a UI element.
class UiComponent : public Component {
public:
    RectTransform& GetRectTransform() const {
        if (!_rectTransform) _rectTransform = &RectTransform::Of(*this);
        return *_rectTransform;
    }

protected:
    int ExecutionOrder() const override { return kHostOrder; }

private:
    mutable RectTransform* _rectTransform = nullptr;
};

// The component, or null unless it is running.
template <class T>
T* IfRunning(const Ref<T>& component) {
    return component && component->IsRunning() ? component.Get() : nullptr;
}

}  // namespace host
