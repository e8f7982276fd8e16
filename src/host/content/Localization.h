#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/core/Event.h"

namespace host {

// Translation by term. Each file in content/locale maps terms to one text for each of the project's languages, in
// order.
class Localization {
public:
    static const std::vector<std::string>& Languages();
    // The first language until the player picks another, which is then kept in the preferences.
    static const std::string& CurrentLanguage();
    // A language that the project does not list is logged and ignored.
    static void SetCurrentLanguage(std::string_view language);
    static Event<>& LanguageChanged();

    static bool Has(std::string_view term);
    // An unknown term is logged, once, and stands for itself.
    static std::string Translate(std::string_view term);
};

}  // namespace host
