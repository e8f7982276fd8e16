#pragma once

#include <filesystem>

#include "host/content/Fields.h"

namespace host {

// The settings of this installation: content/settings.yaml, with the file of --config laid over it.
class Config {
public:
    // Raises an Error if the file cannot be read, or gives a setting that is unknown or of the wrong kind.
    static void LayOver(const std::filesystem::path& file);

    template <class T = std::string>
    static T Get(std::string_view key) {
        return FromValue<T>(All().At(key));
    }

    // The settings that a record describes. A field that has no setting keeps its default.
    template <class T>
    static T GetRecord() {
        return FromValue<T>(All(), kLenient);
    }

private:
    static Value& All();
};

}  // namespace host
