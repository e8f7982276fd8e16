#pragma once

#include <string>
#include <vector>

// What one of the built programs did.
struct ProgramResult {
    int exitCode = -1;
    std::vector<std::string> output;
    std::vector<std::string> errors;
};

// Runs a shell command with the built programs on its PATH and this text as its standard input.
ProgramResult RunProgram(const std::string& command, const std::string& input = {});
