#pragma once

#include <cstdint>
#include <string>

namespace host {

class Fields;

// Names one life of one object. A slot's generation moves on when that life ends, so old identities stop matching.
class Identity {
public:
    bool IsAlive() const { return _slot != 0 && s_generations[_slot] == _generation; }
    bool operator==(const Identity&) const = default;

private:
    friend class Object;

    static Identity Acquire();
    void Release();

    static uint32_t* s_generations;

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

// Anything that a Ref can point at, that can own routines, tweens and listeners, or that content can create by name.
// Main thread only.
class Object {
public:
    Object() : _identity(Identity::Acquire()) {}
    // A copy is another object: what pointed at or belonged to the original stays with the original.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    // Lists the fields and actions that content, save files and JSON records know by name.
    virtual void Describe(Fields&) {}
    // What error messages call this object.
    virtual std::string Label() const;

    Identity GetIdentity() const { return _identity; }

protected:
    // Empties every Ref to this object and ends all that it owns, ahead of its destructor.
    void Expire() { _identity.Release(); }
    // Expires, and starts a new life.
    void Renew();

private:
    Identity _identity;
};

// An owner for routines, tweens and listeners that should end together, on request or with whoever holds this.
class CancelSource final : public Object {
public:
    // Ends what was started under this source so far. It can be used again at once.
    void Cancel() { Renew(); }
};

// A test of an object's type, for searches that are not templates themselves.
using TypeTest = bool (*)(const Object&);

template <class T>
bool IsA(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

}  // namespace host
