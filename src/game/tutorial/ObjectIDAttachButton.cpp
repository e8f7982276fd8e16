/*
 * Enters this marker in the shared button registry under its id's string, and takes it out again
 * when it is disabled.
 */
#include "game/tutorial/ObjectIDAttachButton.h"

#include "game/tutorial/IDButton.h"
#include "game/tutorial/IDButtonManager.h"
#include "host/scene/Scene.h"

namespace Game {

void ObjectIDAttachButton::Describe(host::Fields& field) {
    field("buttonID", _buttonID);
}

void ObjectIDAttachButton::InitButtonID() {
    if (!_buttonID) return;
    const auto registry = IDButtonManager::instance();
    if (!registry) return host::Log::Warning("IDButtonManager manager singleton not exist");
    registry->AddIDAndTransformButton(_buttonID->idString(), *this);
}

void ObjectIDAttachButton::RemoveButtonID() const {
    const auto registry = IDButtonManager::instance();
    // A registry that is already gone is passed over silently here, while InitButtonID warns of
    // it.
    if (registry && _buttonID) registry->RemoveIdAndTrasformButton(_buttonID->idString());
}

}  // namespace Game
