/*
 * Makes answer buttons from a template and lets callers reach them by position. SetUpButtons fills
 * two parallel lists, one of buttons and one of their labels, and the other methods work on those.
 * It has to run before actions are attached, because it throws away the earlier buttons along with
 * their listeners. After that, the same buttons can be shown, hidden and given new actions for one
 * choice after another.
 */
#include "game/dialog/AnswerPanel.h"

#include "host/core/Log.h"
#include "host/render/Sprite.h"
#include "host/scene/Template.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/KeyBinding.h"
#include "host/ui/Text.h"

namespace talvenor {
namespace {

using host::Ref;

// The digit keys choose the first nine answers at a desk. A button shows its digit in a child named Key, if it has one.
void BindDigit(host::Button& button, int index) {
    constexpr int kDigits = 9;
    const auto binding = button.GetComponent<host::KeyBinding>();
    if (!binding || index >= kDigits) return;
    // Counts up from Digit1, so index 0 gets key 1 and index 8 gets key 9. A tenth button has
    // returned above and gets no digit.
    binding->keys = {static_cast<host::Key>(static_cast<int>(host::Key::Digit1) + index)};
    if (const auto key = button.GetTransform().FindDescendant("Key")) {
        if (const auto label = key->GetObject().GetComponent<host::Text>()) label->SetText(std::to_string(index + 1));
    }
}

}  // namespace

void AnswerPanel::Describe(host::Fields& field) {
    // Required because SetUpButtons uses the template without a null check. The sprites may be
    // left out, and the buttons then keep the template's image.
    field.Required("answerButtonPrefab", _answerButtonPrefab);
    field("parentTransform", _parentTransform);
    field("spriteButton", _spriteButton);
}

void AnswerPanel::SetUpButtons(int maxAmountOfAnswerButtons) {
    DeleteAllExistingButtons();
    for (int index = 0; index < maxAmountOfAnswerButtons; ++index) {
        host::SceneObject& object = _answerButtonPrefab->Instantiate(_parentTransform);
        const Ref<host::Button> button = object.GetComponent<host::Button>();
        // Stored even when the template has no button or text, so that one index means the same
        // answer in both lists. That is why the other methods test each entry before using it.
        _buttons.push_back(button);
        _buttonTexts.push_back(object.GetComponentInChildren<host::Text>(host::Include::Inactive));
        if (!_spriteButton.empty()) {
            // The sprites repeat when there are fewer of them than buttons: with three, the button
            // at index 3 takes sprite 0 again.
            if (const auto image = object.GetComponent<host::Image>())
                image->SetSprite(_spriteButton[index % _spriteButton.size()]);
        }
        if (button) BindDigit(*button, index);
    }
}

void AnswerPanel::DeleteAllExistingButtons() {
    for (const Ref<host::Button>& button : _buttons) {
        if (!button) continue;
        button->GetObject().SetActive(false);
        button->GetObject().Destroy();
    }
    // Both lists are emptied together to keep their positions matched.
    _buttons.clear();
    _buttonTexts.clear();
}

Ref<host::Button> AnswerPanel::GetButtonByIndex(int index) const {
    return index >= 0 && index < ButtonCount() ? _buttons[index] : nullptr;
}

Ref<host::Text> AnswerPanel::GetButtonTextByIndex(int index) const {
    return index >= 0 && index < static_cast<int>(_buttonTexts.size()) ? _buttonTexts[index] : nullptr;
}

void AnswerPanel::AddButtonOnClickListener(int index, std::function<void()> action) {
    const Ref<host::Button> button = GetButtonByIndex(index);
    if (!button) return;
    // A button is reused for later choices, and without this a click would also run the actions of
    // earlier ones.
    button->onClick.Clear();
    button->onClick.Add(*this, std::move(action));
}

void AnswerPanel::EnableCertainAmountOfButtons(int amount) {
    if (_buttons.empty()) return host::Log::Warning("Please assign button list!");
    for (int index = 0; index < ButtonCount(); ++index) {
        // With four buttons and an amount of 2, the first two are shown and the rest hidden. An
        // amount above the number of buttons shows them all, and 0 hides them all.
        if (_buttons[index]) _buttons[index]->GetObject().SetActive(index < amount);
    }
}

void AnswerPanel::DisableAllButtons() {
    for (const Ref<host::Button>& button : _buttons) {
        if (button) button->GetObject().SetActive(false);
    }
}

}  // namespace talvenor
