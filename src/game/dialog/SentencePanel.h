#pragma once

#include "host/scene/Component.h"

namespace host {
class Image;
class Sprite;
class Text;
}  // namespace host

namespace talvenor {

// Shows who speaks and reveals what they say, character by character.
class SentencePanel : public host::Component {
public:
    void Describe(host::Fields& field) override;  // dialogNameText, dialogText, dialogCharacterImage, nextMark

    // Without a picture the image is clear.
    void Setup(const std::string& characterName, const std::string& text, const std::shared_ptr<host::Sprite>& sprite);
    void ResetDialogText();
    void IncreaseMaxVisibleCharacters();
    void ShowFullDialogText(const std::string& text);
    // The sign that a tap goes on shows while the whole sentence does.
    void HideNextMark() { ShowNextMark(false); }

    const host::Text& DialogText() const { return *_dialogText; }

private:
    void ShowNextMark(bool show);

    host::Ref<host::Text> _dialogNameText;
    host::Ref<host::Text> _dialogText;
    host::Ref<host::Image> _dialogCharacterImage;
    host::Ref<host::SceneObject> _nextMark;
};

}  // namespace talvenor
