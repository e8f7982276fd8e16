#pragma once

#include "host/scene/SceneSingleton.h"

namespace Game {

class MainGUI;

// Keeps the HUD's rod slot shut until a mission gives the player the rod, and remembers that it has.
class ProgressionManager : public host::SceneSingleton<ProgressionManager> {
public:
    // The key whose presence in the preferences means the rod has been given.
    static constexpr std::string_view kRodFunctionKey = "RodFunction";

    void Describe(host::Fields& field) override;

    static bool IsRodUnlocked();
    // Stores the key. Does not open the slot.
    void UnlockRodItem() const;
    void EnableItemRod(bool enable);
    // Opens the slot if and only if the key is stored, when the gate is on.
    void InitProgressionStart();

private:
    // After the HUD has set up its slots.
    int ExecutionOrder() const override { return 10; }
    void OnFirstFrame() override { InitProgressionStart(); }

    bool _useProgressionRodFunction = true;
    std::string _functionRod{kRodFunctionKey};
    host::Ref<MainGUI> _mainGUI;
    // Shown on the slot while it is shut.
    host::Ref<host::SceneObject> _lockedSign;
};

}  // namespace Game
