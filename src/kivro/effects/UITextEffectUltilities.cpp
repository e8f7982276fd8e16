/*
 * Types a text into a label one whole character at a time, as a routine that waits between steps.
 */
#include "kivro/effects/UITextEffectUltilities.h"

#include "host/ui/Text.h"

namespace Kivro {

namespace {

constexpr float kPauseBeforeTyping = 1;

// In UTF-8 a character may take several bytes.
bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

host::Routine UITextEffectUltilities::TypingEffect(host::Ref<host::Text> label, std::string text,
                                                   float secondsPerCharacter) {
    label->SetText("");
    co_await host::Seconds(kPauseBeforeTyping);
    // The label is tested again after each wait, since it may be gone by then.
    for (auto next = text.begin(); next != text.end() && label;) {
        // "é" is the bytes C3 A9: the search passes A9, so both are added together.
        const auto end = std::find_if_not(next + 1, text.end(), ContinuesCharacter);
        label->SetText(label->GetText() + std::string(next, end));
        next = end;
        co_await host::Seconds(secondsPerCharacter);
    }
}

}  // namespace Kivro
