#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/anim/StateBehaviour.h"
#include "host/content/Fields.h"

// The records that an animator controller is made of. Names are turned into indices once the controller has been read.
namespace host {

// A clip's name, or a blend of motions along a parameter: `{blend: Velocity, between: {0: Idle, 1: Run}}`.
// The clips of a blend keep in step, whatever their lengths.
struct Motion {
    std::string clip;

    Value parameterName;
    int parameter = -1;
    std::vector<float> thresholds;  // Ascending, one for each of the motions.
    std::vector<Motion> motions;

    int clipIndex = -1;
};

template <>
struct Codec<Motion> {
    static void Read(const Value& value, Motion& motion, const ReadContext&);
};

// "Jumping", "not Jumping", or a comparison such as "State == 3" (also !=, < and >).
struct TransitionCondition {
    enum class Test { Equal, Unequal, Below, Above };

    bool HoldsFor(float value) const;

    Value parameterName;
    int parameter = -1;
    Test test = Test::Unequal;
    float operand = 0;
};

template <>
struct Codec<TransitionCondition> {
    static void Read(const Value& value, TransitionCondition& condition, const ReadContext&);
};

struct AnimatorTransition {
    void Describe(Fields& field);

    Value to;
    std::vector<TransitionCondition> when;
    // Waits for this share of the state's motion; in a looping state, for each time that it passes.
    std::optional<float> exitTime;
    float fade = 0.15f;

    int target = -1;
};

struct AnimatorState {
    void Describe(Fields& field);

    std::string name;
    // By default the clip that is named like the state.
    Motion motion;
    bool loop = true;
    float speed = 1;
    // The first that holds is taken.
    std::vector<AnimatorTransition> transitions;
    std::vector<std::unique_ptr<StateBehaviour>> behaviours;
};

// Calls an action of the animator's object when a clip passes a time.
struct ClipEvent {
    void Describe(Fields& field);

    float at = 0;
    std::string call;
};

}  // namespace host
