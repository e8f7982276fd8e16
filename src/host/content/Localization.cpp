/*
 * Turns terms into texts through one dictionary, built on the first call that needs it. A language
 * is held as its index in the project's list, and the same index picks the text within a term's
 * vector, so both must keep the same order. Changing the language changes that index, stores the
 * name and tells the listeners.
 */
#include "host/content/Localization.h"

#include <set>

#include "host/content/Assets.h"
#include "host/content/Project.h"
#include "host/core/Immortal.h"
#include "host/core/Log.h"
#include "host/storage/Preferences.h"

namespace host {
namespace {

constexpr std::string_view kLanguageKey = "language";

struct Dictionary {
    std::map<std::string, std::vector<std::string>, std::less<>> terms;
    std::set<std::string, std::less<>> reportedMissing;
    size_t language = 0;
};

std::optional<size_t> IndexOf(std::string_view language) {
    const auto& languages = Localization::Languages();
    const auto found = std::ranges::find(languages, language);
    return found == languages.end() ? std::nullopt : std::optional<size_t>(found - languages.begin());
}

Dictionary Load() {
    Dictionary dictionary;
    const size_t languageCount = Localization::Languages().size();
    for (const std::string& file : Assets::List("locale")) {
        for (const Value& entry : Assets::ReadYaml(file).Entries()) {
            auto texts = FromValue<std::vector<std::string>>(entry);
            // Translate indexes this vector by language without a check, so a term with too few
            // texts must not get in.
            if (texts.size() != languageCount) entry.Fail("'{}' needs {} texts", entry.Key(), languageCount);
            const bool isNew = dictionary.terms.emplace(entry.Key(), std::move(texts)).second;
            if (!isNew) entry.Fail("the term '{}' is in another file too", entry.Key());
        }
    }
    // A stored name that the project does not list gives index 0.
    dictionary.language = IndexOf(Preferences::GetText(kLanguageKey)).value_or(0);
    return dictionary;
}

Dictionary& TheDictionary() {
    static Immortal<std::optional<Dictionary>> dictionary;
    // If Load throws, nothing is stored, and the next call reads the files again.
    if (!*dictionary) *dictionary = Load();
    return **dictionary;
}

}  // namespace

const std::vector<std::string>& Localization::Languages() {
    return Project::Get().languages;
}

const std::string& Localization::CurrentLanguage() {
    return Languages()[TheDictionary().language];
}

void Localization::SetCurrentLanguage(std::string_view language) {
    const auto index = IndexOf(language);
    if (!index) return Log::Warning("There is no language '{}'.", language);
    // Picking the current language again ends here, with no write and no event. Otherwise the
    // index has already changed when listeners run, so they translate into the new language.
    if (std::exchange(TheDictionary().language, *index) == *index) return;
    Preferences::SetText(kLanguageKey, language);
    LanguageChanged().Raise();
}

Event<>& Localization::LanguageChanged() {
    static Immortal<Event<>> event;
    return *event;
}

bool Localization::Has(std::string_view term) {
    return TheDictionary().terms.contains(term);
}

std::string Localization::Translate(std::string_view term) {
    Dictionary& dictionary = TheDictionary();
    const auto found = dictionary.terms.find(term);
    if (found != dictionary.terms.end()) return found->second[dictionary.language];
    // The set takes a term just once, so repeated lookups do not fill the log.
    if (dictionary.reportedMissing.emplace(term).second) Log::Warning("The term '{}' has no translation.", term);
    return std::string(term);
}

}  // namespace host
