#pragma once

#include <utility>

namespace host {

template <class Signature>
class FunctionRef;

// A callback that is only borrowed for the length of a call, so passing one never allocates.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <class Callable>
    FunctionRef(const Callable& callable)
        : _callable(&callable), _call([](const void* target, Args... args) -> Result {
              return (*static_cast<const Callable*>(target))(std::forward<Args>(args)...);
          }) {}

    Result operator()(Args... args) const { return _call(_callable, std::forward<Args>(args)...); }

private:
    const void* _callable;
    Result (*_call)(const void*, Args...);
};

}  // namespace host
