#pragma once

#include "host/render/ShaderProgram.h"

namespace host {

// A GLSL ES 3.00 file that holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`, with no #version line.
// `#include "file"` brings in a file of content/shaders, once. See content/shaders/common.glsl.
class Shader : public Asset {
public:
    static std::shared_ptr<Shader> Open(const std::string& path) { return std::make_shared<Shader>(path); }

    explicit Shader(const std::string& path) : _source(path) {}

    // The program with these keywords defined, compiled when it is first asked for. Needs a GL context. If it does not
    // compile, the error is reported once and the answer is null.
    ShaderProgram* Variant(std::span<const std::string> keywords = {}, bool skinned = false);

private:
    struct Compiled {
        std::vector<std::string> keywords;
        bool skinned;
        std::unique_ptr<ShaderProgram> program;
    };

    ShaderSource _source;
    std::vector<Compiled> _variants;
};

}  // namespace host
