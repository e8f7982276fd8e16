/*
 * Shows a card, holds input and game time while it is up, and answers how it ended. Present
 * instantiates the card and waits; OnFrame or one of the actions calls End, which stores the
 * answer that Present is waiting for. The count of cards up is shared, so input is captured by the
 * first and released by the last.
 */
#include "host/services/AdCard.h"

#include "host/input/Input.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

namespace host {

Task<bool> AdCard::Present(std::shared_ptr<Template> card) {
    SceneObject& object = card->Instantiate();
    object.KeepAcrossLoads();
    const Ref<AdCard> shown = object.GetComponent<AdCard>();
    auto hasEnded = [shown] { return !shown || shown->_isFinished; };
    co_await Until(hasEnded);
    // Checked before object is touched, since the reference may be dead along with the card.
    if (!shown) co_return false;
    object.SetActive(false);
    object.Destroy();
    // Destroy() waits, so the card can still be read here.
    co_return *shown->_isFinished;
}

void AdCard::Describe(Fields& field) {
    field("seconds", _seconds);
    field.Check(_seconds.value_or(1) > 0, "seconds", "must be above 0");
    field("holdsGame", _holdsGame);
    field("countdown", _countdown);
    field("progress", _progress);
    field.Action("Finish", this, &AdCard::Finish);
    field.Action("Abandon", this, &AdCard::Abandon);
}

void AdCard::OnEnable() {
    // Only the splash may run on behind a card.
    if (Scene::Active().buildIndex > 0) _holdsGame = true;
    if (s_cardsUp++ == 0) Input::SetCaptured(true);
    _heldTimeScale = Time::Scale();
    if (_holdsGame) Time::SetScale(0);
    if (_seconds) ShowCountdown();
}

void AdCard::OnDisable() {
    // If a second card found a scale of 0, its end leaves 0, and the first card then restores the
    // 1 it found.
    if (--s_cardsUp == 0) Input::SetCaptured(false);
    // A card that found the game held by another leaves it to that one.
    if (_holdsGame && _heldTimeScale > 0) Time::SetScale(_heldTimeScale);
}

void AdCard::OnFrame() {
    if (!_seconds) return;
    // Real time, because the card itself may have set the game's to 0.
    _elapsed += Time::RealDelta();
    if (_elapsed >= *_seconds) return Finish();
    ShowCountdown();
}

void AdCard::ShowCountdown() {
    // Rounds up: with 0.4 of 3 seconds gone it shows 3, and it never shows 0, as OnFrame finishes
    // first.
    _countdown->SetText(std::to_string(static_cast<int>(std::ceil(*_seconds - _elapsed))));
    _progress->SetValue(_elapsed / *_seconds);
}

void AdCard::End(bool isFinished) {
    // Tests whether there is an answer, not what it is, so a stored false stands and the first
    // answer wins.
    if (!_isFinished) _isFinished = isFinished;
}

}  // namespace host
