#include "kivro/view/ViewExtra.h"

#include "kivro/view/View.h"

namespace Kivro {

void ViewExtra::Apply(View& view) {
    view.sequence().Join(GetTween(view, View::kTransitionLength));
}

}  // namespace Kivro
