#include "kivro/effects/GameObjectAutoDestruct.h"

#include "host/content/Fields.h"

namespace Kivro {

void GameObjectAutoDestruct::Describe(host::Fields& field) {
    field("delay", _delay);
    field("deactiveOnly", _deactiveOnly);
}

void GameObjectAutoDestruct::OnEnable() {
    _tween = host::DelayedCall(*this, _delay, [this] { Destruct(); });
}

void GameObjectAutoDestruct::OnDisable() {
    // First, so that a listener that switches the object on again keeps its new countdown.
    _tween.Kill();
    eventDestruct.Raise(GetObject());
}

void GameObjectAutoDestruct::Destruct() {
    if (_deactiveOnly) {
        GetObject().SetActive(false);
    } else {
        GetObject().Destroy();
    }
}

}  // namespace Kivro
