#pragma once

namespace host {
class Fields;
}

namespace Game {

// Whether the player has unlocked one rod, species or boat.
class ObjectStateData {
public:
    void Describe(host::Fields& field);

    bool isUnlocked() const { return _isUnlocked; }
    // Does not save.
    void Unlock() { _isUnlocked = true; }

private:
    bool _isUnlocked = false;
};

}  // namespace Game
