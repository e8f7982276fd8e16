/*
 * Tracks which entries of a map a Describe call has asked for, so that leftovers can be reported,
 * and finds actions by running the same Describe in another mode.
 */
#include "host/content/Fields.h"

#include "host/core/TypeName.h"

namespace host {

Fields::Fields(const Value& input, const ReadContext& context)
    : _mode(Mode::Read), _input(&input), _context(context), _taken(input.Entries().size()) {}

void Fields::Check(bool holds, std::string_view key, std::string_view requirement) const {
    if (holds || !IsReading()) return;
    // If the key is absent, the error points at the whole map.
    const Value* value = _input->Find(key);
    (value ? value : _input)->Fail("'{}' {}", key, requirement);
}

void Fields::FinishReading(const std::type_info& type) const {
    if (_context.allowUnknownFields) return;
    const auto entries = _input->Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!_taken[i]) entries[i].Fail("{} has no field '{}'", TypeName(type), entries[i].Key());
    }
}

const Value* Fields::Take(std::string_view key) {
    const Value* value = _input->Find(key);
    // Find points into the array of entries, so the distance from its start is the entry's index.
    if (value) _taken[value - _input->Entries().data()] = true;
    return value;
}

BoundAction FindAction(Object& object, std::string_view name) {
    Fields fields(name);
    object.Describe(fields);
    return fields.TakeAction();
}

}  // namespace host
