#pragma once

#include "host/core/Event.h"
#include "host/tween/Tween.h"
#include "kivro/core/MonoCached.h"

namespace Kivro {

// Destroys its object, or only switches it off, some game time after it was enabled.
class GameObjectAutoDestruct : public MonoCached {
public:
    void Describe(host::Fields& field) override;

    // Whenever it is disabled, for whatever reason.
    host::Event<host::SceneObject&> eventDestruct;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Destruct();

    float _delay = 0;
    bool _deactiveOnly = false;

    host::Tween _tween;
};

}  // namespace Kivro
