#pragma once

#include "kivro/core/MonoSingleton.h"

namespace Kivro {

// The frame hub: it turns the host's notices into events that any object can hear.
class MonoCallback : public MonoSingleton<MonoCallback> {
public:
    host::Event<> EventUpdate;
    host::Event<> EventLateUpdate;
    host::Event<> EventApplicationQuit;
    // True when the application goes to the background.
    host::Event<bool> EventApplicationPause;
    host::Event<bool> EventApplicationFocus;
    host::Event<> EventFixedUpdate;
    // The previous and the new scene.
    host::Event<const host::SceneInfo&, const host::SceneInfo&> EventActiveSceneChanged;

private:
    void OnCreate() override;
    void OnFrame() override { EventUpdate.Raise(); }
    void OnLateFrame() override { EventLateUpdate.Raise(); }
    void OnPhysicsStep() override { EventFixedUpdate.Raise(); }
    void OnPause(bool paused) override { EventApplicationPause.Raise(paused); }
    void OnFocus(bool focused) override { EventApplicationFocus.Raise(focused); }
    void OnQuit() override;
};

}  // namespace Kivro
