#pragma once

#include "game/data/DataPlayer.h"
#include "game/data/Events.h"
#include "game/screens/Formats.h"
#include "host/ui/Text.h"

namespace Game {

// Keeps the label beside it on the player's cash, for a screen that covers the HUD's counter.
class CashLabel : public host::Component {
private:
    void OnCreate() override {
        Kivro::StaticBus<Event_Data_CashUpdate>::Subscribe(this, &CashLabel::Show);
        Show({DataPlayer::cash()});
    }
    void Show(const Event_Data_CashUpdate& total) { GetComponent<host::Text>()->SetText(CashText(total.value)); }
};

}  // namespace Game
