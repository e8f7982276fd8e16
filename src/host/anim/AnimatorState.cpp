/*
 * Reads the records of a controller from content values. A motion is read recursively, so a blend
 * can hold further blends, and a condition is split into words whose number and content choose its
 * test. Names of parameters and target states are kept as values here, and their indices stay at
 * -1 until the controller resolves them.
 */
#include "host/anim/AnimatorState.h"

#include <sstream>

namespace host {
namespace {

struct Blend {
    void Describe(Fields& field) {
        field.Required("blend", parameter);
        field.Required("between", motions);
        field.Check(!motions.Entries().empty(), "between", "must list a motion");
    }

    Value parameter;
    Value motions;
};

}  // namespace

void Codec<Motion>::Read(const Value& value, Motion& motion, const ReadContext&) {
    // A plain value is a clip's name. The list of motions then stays empty, which is how the
    // controller tells a clip from a blend.
    if (!value.IsMap()) return ReadValue(value, motion.clip);
    const auto blend = FromValue<Blend>(value);
    motion.parameterName = blend.parameter;
    // Thresholds and motions run in parallel: {0: Idle, 1: Run} gives 0 and 1 beside Idle and Run.
    motion.thresholds = detail::ReadAscendingKeys(blend.motions);
    for (const Value& entry : blend.motions.Entries()) motion.motions.push_back(FromValue<Motion>(entry));
}

bool TransitionCondition::HoldsFor(float value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::Unequal: return value != operand;
        case Test::Below: return value < operand;
        case Test::Above: return value > operand;
    }
    return false;
}

void Codec<TransitionCondition>::Read(const Value& value, TransitionCondition& condition, const ReadContext&) {
    using Test = TransitionCondition::Test;
    static const std::map<std::string, Test> kComparisons{
        {"==", Test::Equal}, {"!=", Test::Unequal}, {"<", Test::Below}, {">", Test::Above}};

    std::vector<std::string> words;
    std::istringstream text(value.AsText());
    // Words are split at white space only, so a comparison needs spaces: 'State==3' is a single
    // word and is taken for a parameter's name.
    for (std::string word; text >> word;) words.push_back(word);

    if (words.size() == 1) {
        // The default test is 'unequal to 0', so 'Jumping' holds for 1 and for any other number
        // but 0.
        condition = {.parameterName = words[0]};
    } else if (words.size() == 2 && words[0] == "not") {
        // The operand stays 0, so 'not Jumping' holds only at exactly 0.
        condition = {.parameterName = words[1], .test = Test::Equal};
    } else if (words.size() == 3 && kComparisons.contains(words[1]) && Value::Unquoted(words[2]).IsNumber()) {
        condition = {.parameterName = words[0],
                     .test = kComparisons.at(words[1]),
                     .operand = FromValue<float>(Value::Unquoted(words[2]))};
    } else {
        value.FailExpected("a condition such as 'Jumping', 'not Jumping' or 'State == 3'");
    }
    // The name was made from a word of the text, so it is given the condition's place for errors
    // that are found later.
    condition.parameterName.SetWhere(value.Where());
}

void AnimatorTransition::Describe(Fields& field) {
    field.Required("to", to);
    field("when", when);
    field("exitTime", exitTime);
    field("fade", fade);
    field.Check(!when.empty() || exitTime, "to", "needs a 'when' or an 'exitTime'");
}

void AnimatorState::Describe(Fields& field) {
    field.Required("name", name);
    field("motion", motion);
    field("loop", loop);
    field("speed", speed);
    field.Check(speed >= 0, "speed", "cannot be negative");
    field("transitions", transitions);
    field("behaviours", behaviours);
    // This must come after the name and the motion have been read. A state named Idle without a
    // motion plays the clip Idle.
    if (motion.clip.empty() && motion.motions.empty()) motion.clip = name;
}

void ClipEvent::Describe(Fields& field) {
    field.Required("at", at);
    field.Required("call", call);
}

}  // namespace host
