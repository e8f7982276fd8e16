/*
 * Wraps a CLI11 parser, whose type stays out of the header. Options only register where their
 * values go; Parse fills them in, so the variables and whatever the callbacks refer to must live
 * until then.
 */
#include "host/CommandLine.h"

#include <CLI/CLI.hpp>

#include "host/core/Error.h"

namespace host {

CommandLine::CommandLine(const std::string& description) : _parser(std::make_unique<CLI::App>(description)) {}

// Defined here because unique_ptr needs the complete CLI::App to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, const std::string& placeholder, const std::string& help,
                            const std::function<void(const std::string&)>& take) {
    _parser->add_option_function<std::string>(name, take, help)->type_name(placeholder);
}

void CommandLine::AddOption(const std::string& name, const std::string& placeholder, const std::string& help,
                            std::string& text) {
    AddOption(name, placeholder, help, [&text](const std::string& given) { text = given; });
}

void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& flag) {
    _parser->add_flag(name, flag, help);
}

bool CommandLine::Parse(int argc, char** argv) {
    // CallForHelp derives from ParseError, so it must be caught first, or asking for help would
    // raise an Error.
    try {
        _parser->parse(argc, argv);
        return true;
    } catch (const CLI::CallForHelp& request) {
        _parser->exit(request);
        return false;
    } catch (const CLI::ParseError& error) {
        throw Error("{} (see --help)", error.what());
    }
}

}  // namespace host
