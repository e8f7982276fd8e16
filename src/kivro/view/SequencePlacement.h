#pragma once

#include "host/content/Fields.h"
#include "host/tween/Sequence.h"

namespace Kivro {

// Lists a field of authored pieces that each add themselves to a sequence.
template <class Step>
void DescribeSteps(host::Fields& field, std::string_view key, std::vector<std::unique_ptr<Step>>& steps) {
    field(key, steps);
    field.Check(std::find(steps.begin(), steps.end(), nullptr) == steps.end(), key, "must not have an empty entry");
}

// Without a time above 0, the tween starts with the item that was added just before it.
inline void InsertOrJoin(const host::Sequence& sequence, float time, const host::Tween& tween) {
    if (time > 0) {
        sequence.Insert(time, tween);
    } else {
        sequence.Join(tween);
    }
}

}  // namespace Kivro
