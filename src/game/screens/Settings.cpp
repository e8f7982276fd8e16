/*
 * Keeps a dropdown and the current language in step. The first frame subscribes to changes and
 * then selects the current language; later choices go back to Localization by the text of the
 * chosen option.
 */
#include "game/screens/Settings.h"

#include "host/content/Localization.h"
#include "host/ui/Dropdown.h"

namespace Game {

using host::Localization;

void Settings::Describe(host::Fields& field) {
    field("languageDropdown", languageDropdown);
}

void Settings::OnValueChanged(int index) {
    // A negative index stands for no choice and falls back to the first option. An index past the
    // end makes at() throw.
    if (index < 0) {
        index = 0;
        languageDropdown->SetValueSilently(index);
    }
    Localization::SetCurrentLanguage(languageDropdown->Options().at(index));
}

void Settings::OnFirstFrame() {
    languageDropdown->onValueChanged.Add(this, &Settings::OnValueChanged);

    const std::vector<std::string>& languages = Localization::Languages();
    const std::string& current = Localization::CurrentLanguage();
    const auto found = std::ranges::find(languages, current);
    if (found == languages.end())
        return host::Log::Warning("Ngôn ngữ hiện tại ({}) không tìm thấy trong Dropdown.", current);
    // The position in Languages() serves as the dropdown index: the second language gives 1.
    languageDropdown->SetValueSilently(static_cast<int>(found - languages.begin()));
}

}  // namespace Game
