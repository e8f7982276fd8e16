#pragma once

#include <memory>

#include "game/tutorial/IDButton.h"
#include "host/content/Phrase.h"

namespace host {
class Fields;
}

namespace Game {

// ClickAndHold is a press of any length, and ends with its release. A Drag step is abandoned.
enum class TutorialInteractType { Click, Drag, Hold, ClickAndHold };
enum class TutorialLockZoneType { Rectangle, Circle };

// One thing to do on one button.
struct TutorialStep {
    void Describe(host::Fields& field);

    // The button of its kind of interaction, if it has one.
    const IDButton* Target() const;

    host::Phrase tutorialText;
    TutorialInteractType tutorialInteractType = TutorialInteractType::Click;
    std::shared_ptr<IDButton> idPosClick;
    std::shared_ptr<IDButton> idPosHold;
    float durationHold = 0.1f;
    std::shared_ptr<IDButton> idPosClickAndHold;
    TutorialLockZoneType zoneType = TutorialLockZoneType::Rectangle;
    // Keeps the item bar open and at its start.
    bool resetItemList = false;
    // Empties the player's hands and lets go of the joystick.
    bool resetPlayerState = false;
};

}  // namespace Game
