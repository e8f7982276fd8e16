#include "kivro/view/ViewTransitionEntity.h"

#include "host/content/Fields.h"
#include "kivro/view/SequencePlacement.h"
#include "kivro/view/View.h"

namespace Kivro {

void ViewTransitionEntity::Describe(host::Fields& field) {
    field("duration", _duration);
    field("insertTime", _insertTime);
    DescribeSteps(field, "transitions", _transitions);
}

void ViewTransitionEntity::Apply(View& view) {
    for (const auto& transition : _transitions) {
        InsertOrJoin(view.sequence(), _insertTime, transition->GetTween(*this, _duration));
    }
}

}  // namespace Kivro
