/*
 * Binds a lesson step's data to named fields and picks the button id that its kind of interaction
 * uses.
 */
#include "game/tutorial/TutorialStep.h"

#include "host/content/Fields.h"

namespace Game {

void TutorialStep::Describe(host::Fields& field) {
    field("tutorialText", tutorialText);
    field("tutorialInteractType", tutorialInteractType);
    field("idPosClick", idPosClick);
    field("idPosHold", idPosHold);
    field("durationHold", durationHold);
    field("idPosClickAndHold", idPosClickAndHold);
    field("zoneType", zoneType);
    field("resetItemList", resetItemList);
    field("resetPlayerState", resetPlayerState);
}

const IDButton* TutorialStep::Target() const {
    // Only the id of the step's own kind counts: a Hold step with just idPosClick set yields null,
    // and TutorialManager abandons it.
    switch (tutorialInteractType) {
        case TutorialInteractType::Click: return idPosClick.get();
        case TutorialInteractType::Hold: return idPosHold.get();
        case TutorialInteractType::ClickAndHold: return idPosClickAndHold.get();
        case TutorialInteractType::Drag: break;
    }
    return nullptr;
}

}  // namespace Game
