/*
 * Moves a panel in and out by fading its group and scaling its content together. TurnOnScreen and
 * TurnOffScreen share Turn, which blocks input, sets the starting look and runs the tweens; Settle
 * then fixes the final state. A running count of transitions decides which one may settle the
 * panel.
 */
#include "game/screens/UIGameBase.h"

#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/UiTweens.h"

namespace Game {

void UIGameBase::Describe(host::Fields& field) {
    field("canvasGroup", _canvasGroup);
    field("imageBackground", _imageBackground);
    field("content", _content);
}

// Listeners added elsewhere are dropped as well, and an empty action leaves the button with none.
void UIGameBase::InitButtonClick(host::Button& button, Action action) {
    button.onClick.Clear();
    if (action) button.onClick.Add(*this, std::move(action));
}

void UIGameBase::ChangeAlphaGroup(float alpha) {
    _canvasGroup->SetAlpha(alpha);
}

void UIGameBase::ScalePopUp(float scale) {
    _content->GetTransform().SetLocalScale({scale, scale, 1});
}

void UIGameBase::EnableInteractUI(bool on) {
    _canvasGroup->SetBlocksPointer(on);
}

void UIGameBase::TurnContentUI(bool on) {
    _content->SetActive(on);
}

void UIGameBase::TurnImageBackground(bool on) {
    if (_imageBackground) _imageBackground->GetObject().SetActive(on);
}

void UIGameBase::TurnOnScreen(Action done) {
    // The background has to be active before its fade starts. When closing, it stays active until
    // Settle.
    TurnImageBackground(true);
    Turn(true, std::move(done));
}

void UIGameBase::TurnOffScreen(Action done) {
    Turn(false, std::move(done));
}

void UIGameBase::Turn(bool on, Action done) {
    // Opening goes from alpha 0 and scale 0.7 to 1 and 1; closing swaps the ends.
    const auto [fromAlpha, toAlpha] = on ? std::pair(_minAlpha, _maxAlpha) : std::pair(_maxAlpha, _minAlpha);
    const auto [fromScale, toScale] = on ? std::pair(_minScale, _maxScale) : std::pair(_maxScale, _minScale);
    // Input stays blocked for the whole transition, and Settle gives it back only to a panel that
    // opened.
    EnableInteractUI(false);
    ChangeAlphaGroup(fromAlpha);
    ScalePopUp(fromScale);
    TurnContentUI(true);

    _sequence = host::Sequence(*this);
    _sequence.Join(host::TweenAlpha(*_canvasGroup, toAlpha, _durationTurn).From(fromAlpha));
    _sequence.Join(host::TweenScale(_content->GetTransform(), {toScale, toScale, 1}, _durationTurn)
                       .From({fromScale, fromScale, 1})
                       .SetEase(on ? host::Ease::OutBack : host::Ease::OutQuad));
    // With no starting value given, the background fades from whatever alpha it has now.
    if (_imageBackground) _sequence.Join(host::TweenAlpha(*_imageBackground, toAlpha, _durationTurn));

    // A transition that a later one overtook still reports its end, but leaves the panel to the later one.
    _sequence.OnComplete(*this, [this, on, turn = ++_turnCount, done = std::move(done)] {
        if (turn == _turnCount) Settle(on);
        if (done) done();
    });
}

void UIGameBase::Settle(bool on) {
    EnableInteractUI(on);
    TurnContentUI(on);
    TurnImageBackground(on);
}

}  // namespace Game
