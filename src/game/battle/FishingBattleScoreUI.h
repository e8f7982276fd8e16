/*
 * Shows one score as a slider position and a text. The caller works out both, so the bar needs no
 * knowledge of the maximum.
 */
#pragma once

#include "host/ui/Slider.h"
#include "host/ui/Text.h"

namespace Game {

// One side's score bar in a fishing battle.
class FishingBattleScoreUI : public host::Component {
public:
    void Describe(host::Fields& field) override {
        field.Required("slider", _slider);
        field.Required("textScore", _textScore);
    }

    // At 3 of 5 the battle passes 0.6 and "3/5".
    void UpdateScore(float progress, const std::string& scoreText) {
        _slider->SetValue(progress);
        _textScore->SetText(scoreText);
    }

private:
    host::Ref<host::Slider> _slider;
    host::Ref<host::Text> _textScore;
};

}  // namespace Game
