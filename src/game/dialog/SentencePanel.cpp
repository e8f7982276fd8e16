/*
 * Fills in a sentence and controls how many of its characters can be seen. Setup leaves that
 * number alone, so a new sentence also needs ResetDialogText before it is revealed step by step.
 */
#include "game/dialog/SentencePanel.h"

#include "host/render/Sprite.h"
#include "host/ui/Image.h"
#include "host/ui/RichText.h"
#include "host/ui/Text.h"

namespace talvenor {

void SentencePanel::Describe(host::Fields& field) {
    field("dialogNameText", _dialogNameText);
    field("dialogText", _dialogText);
    field("dialogCharacterImage", _dialogCharacterImage);
    field("nextMark", _nextMark);
}

void SentencePanel::Setup(const std::string& characterName, const std::string& text,
                          const std::shared_ptr<host::Sprite>& sprite) {
    _dialogNameText->SetText(characterName);
    _dialogText->SetText(text);
    if (!_dialogCharacterImage) return;
    // Hidden by its alpha alone: the last speaker's sprite stays set.
    _dialogCharacterImage->SetAlpha(sprite ? 1.0f : 0.0f);
    if (sprite) _dialogCharacterImage->SetSprite(sprite);
}

void SentencePanel::ResetDialogText() {
    _dialogText->SetMaxVisibleCharacters(0);
    ShowNextMark(false);
}

void SentencePanel::IncreaseMaxVisibleCharacters() {
    _dialogText->SetMaxVisibleCharacters(_dialogText->MaxVisibleCharacters() + 1);
    // For a text of five characters the mark appears at the fifth call after a reset.
    ShowNextMark(_dialogText->MaxVisibleCharacters() >= _dialogText->CharacterCount());
}

void SentencePanel::ShowFullDialogText(const std::string& text) {
    std::vector<host::StyledCharacter> characters;
    // Counts the characters that parsing yields, because the length of the raw string would
    // include the markup.
    host::ParseRichText(text, 1, characters);
    _dialogText->SetMaxVisibleCharacters(static_cast<int>(characters.size()));
    ShowNextMark(true);
}

void SentencePanel::ShowNextMark(bool show) {
    if (_nextMark) _nextMark->SetActive(show);
}

}  // namespace talvenor
