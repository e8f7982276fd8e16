/*
 * Describes the pool configuration field by field, with the PoolObject entries nested in their
 * PoolGroup through listPoolObject.
 */
#include "orvane/common/PoolGroup.h"

#include "host/scene/Template.h"

namespace OrvaneCommon {

void PoolObject::Describe(host::Fields& field) {
    field("id", id);
    field("ob", ob);
    field("amount", amount);
}

void PoolGroup::Describe(host::Fields& field) {
    field("name", name);
    field("id", id);
    field("listPoolObject", listPoolObject);
}

}  // namespace OrvaneCommon
