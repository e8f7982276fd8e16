/*
 * Joins a shader file and its includes into one text and traces compiler messages back to their
 * origin. Append and Include call each other to go through nested files, adding one origin for
 * each line of text, and Fail uses that pairing to look lines up.
 */
#include "host/render/ShaderSource.h"

#include <cstdio>
#include <sstream>

#include "host/content/Assets.h"

namespace host {

ShaderSource::ShaderSource(const std::string& path) {
    Append(path);
}

void ShaderSource::Append(const std::string& path) {
    // Listed before it is read, so a file that includes itself, directly or through another, is
    // not read again.
    _files.push_back(path);
    std::istringstream lines(Assets::ReadFile(path));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto where = SourceLocation::In(path, ++number);
        if (line.starts_with("#include")) {
            Include(line, where);
        } else {
            _text.append(line).push_back('\n');
            // Line n of the text belongs to _origins[n - 1]. An #include line adds neither text
            // nor origin of its own.
            _origins.push_back(where);
        }
    }
}

void ShaderSource::Include(const std::string& directive, const SourceLocation& where) {
    const size_t open = directive.find('"');
    const size_t close = directive.find('"', open + 1);
    // This covers a missing first quote too: open + 1 then wraps to 0, and the second search finds
    // nothing either.
    if (close == std::string::npos) throw ContentError(where, "expected #include \"file\"");
    const std::string path = "shaders/" + directive.substr(open + 1, close - open - 1);
    if (!Assets::Exists(path)) throw ContentError(where, fmt::format("there is no '{}' to include", path));
    if (std::ranges::count(_files, path) == 0) Append(path);
}

void ShaderSource::Fail(const std::string& log) const {
    const std::string message = log.substr(0, log.find('\n'));
    // Drivers write "0:12(5): ...", "ERROR: 0:12: ..." or "0(12) : ...".
    const size_t start = std::min(message.find('0'), message.size());
    size_t line = 0;
    const bool hasLine = std::sscanf(&message[start], "0%*1[:(]%zu", &line) == 1 && line - 1 < _origins.size();
    if (!hasLine) throw ContentError(SourceLocation::In(_files.front()), message);
    const size_t colon = message.find(": ", start);
    throw ContentError(_origins[line - 1], colon == std::string::npos ? message : message.substr(colon + 2));
}

}  // namespace host
