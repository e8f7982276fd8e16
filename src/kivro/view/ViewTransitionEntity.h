#pragma once

#include "host/ui/RectTransform.h"
#include "kivro/core/MonoCached.h"
#include "kivro/view/ViewTransition.h"

namespace Kivro {

class View;

// A part of a screen that takes part in its transition. Its times are shares of the whole transition.
class ViewTransitionEntity : public MonoCached {
public:
    void Describe(host::Fields& field) override;

    host::Ref<host::RectTransform> rectTransform() const { return GetComponent<host::RectTransform>(); }

    // Adds the tweens of its transitions to the screen's sequence.
    void Apply(View& view);

private:
    float _duration = 1;
    // At 0, it starts with whatever was added just before it.
    float _insertTime = 0;
    std::vector<std::unique_ptr<ViewTransition>> _transitions;
};

}  // namespace Kivro
