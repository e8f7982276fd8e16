/*
 * Picks the text anew at each call, so a change of language shows the next time Text is called.
 */
#include "host/content/Phrase.h"

#include "host/content/Localization.h"

namespace host {

std::string Phrase::Text() const {
    // Asking Has first keeps plain text from being logged as a missing term.
    if (_texts.size() == 1) return Localization::Has(_texts[0]) ? Localization::Translate(_texts[0]) : _texts[0];
    const auto& languages = Localization::Languages();
    return _texts[std::ranges::find(languages, Localization::CurrentLanguage()) - languages.begin()];
}

void Codec<Phrase>::Read(const Value& value, Phrase& phrase, const ReadContext&) {
    if (!value.IsList()) {
        phrase = Phrase(FromValue<std::string>(value));
        return;
    }
    // Text indexes by language, so the count must match here.
    const size_t count = Localization::Languages().size();
    if (value.Items().size() != count)
        value.Fail("expected {} texts, one for each language (quote any with a comma)", count);
    ReadValue(value, phrase._texts);
}

}  // namespace host
