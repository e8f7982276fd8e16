#pragma once

#include "host/core/Object.h"

namespace host {

class Animator;

// Code that content attaches to an animator's state. Every animator with that controller shares it.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&) const {}
    virtual void OnStateExit(Animator&) const {}
};

}  // namespace host
