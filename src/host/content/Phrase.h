#pragma once

#include <string>
#include <vector>

#include "host/content/Fields.h"

namespace host {

// A text that content spells out where it is used: `[Hello, Hola, Xin chào]`, with one text for each of the project's
// languages, or a single text. That is translated if it is a term, and otherwise stands as it is in every language.
class Phrase {
public:
    Phrase() = default;
    explicit Phrase(std::string text) : _texts{std::move(text)} {}

    // In the current language.
    std::string Text() const;

private:
    friend struct Codec<Phrase>;

    std::vector<std::string> _texts{""};
};

template <>
struct Codec<Phrase> {
    static void Read(const Value& value, Phrase& phrase, const ReadContext&);
};

}  // namespace host
