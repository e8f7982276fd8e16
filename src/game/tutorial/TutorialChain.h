#pragma once

#include "game/tutorial/IDButton.h"
#include "host/content/Assets.h"
#include "host/content/Phrase.h"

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

// A lesson, which leads from button to button and is shown until it has been completed once.
class TutorialChain : public host::Asset {
public:
    void Describe(host::Fields& field) override { field("steps", steps); }

    // The asset's name, by which the save knows it.
    std::string idChain;
    std::vector<TutorialStep> steps;

private:
    void OnLoaded() override { idChain = Name(); }
};

}  // namespace Game
