#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/content/Value.h"

namespace host {

// The text of a shader file with its includes in place, which remembers where each line came from.
class ShaderSource {
public:
    explicit ShaderSource(const std::string& path);

    const std::string& Text() const { return _text; }
    // Raises the first message of a compiler's or linker's log as a ContentError at the file and line that it is about.
    [[noreturn]] void Fail(const std::string& log) const;

private:
    void Append(const std::string& path);
    void Include(const std::string& directive, const SourceLocation& where);

    std::string _text;
    std::vector<SourceLocation> _origins;
    std::vector<std::string> _files;
};

}  // namespace host
