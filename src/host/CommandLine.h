#pragma once

#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace host {

// A program's options.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    // A name without dashes is a positional argument. `take` raises an Error if it does not like the text.
    void AddOption(const std::string& name, const std::string& placeholder, const std::string& help,
                   const std::function<void(const std::string&)>& take);
    void AddOption(const std::string& name, const std::string& placeholder, const std::string& help, std::string& text);
    void AddFlag(const std::string& name, const std::string& help, bool& flag);

    // Answers false if it has printed the help instead. Raises an Error, of one line, for anything it cannot take.
    bool Parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> _parser;
};

}  // namespace host
