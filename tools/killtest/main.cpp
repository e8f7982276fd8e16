/*
 * Turns the command line into the options of a kill test, runs it and prints its findings as JSON.
 * The exit status is 0 when the findings are ok or when parsing ends the run early, 1 when they
 * are not ok, and 2 when an exception reaches main.
 */
#include <unistd.h>

#include <cstring>

#include "host/CommandLine.h"
#include "host/core/Error.h"
#include "host/storage/Json.h"
#include "killtest/KillTest.h"

namespace killtest {
namespace {

namespace fs = std::filesystem;

fs::path MakeWorkFolder() {
    std::string pattern = (fs::temp_directory_path() / "tideline-killtest-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the string must be writable, and
    // afterwards it holds the real path.
    if (!mkdtemp(pattern.data())) throw host::Error("cannot make a folder to work in: {}", std::strerror(errno));
    return pattern;
}

template <class Number>
std::function<void(const std::string&)> NumberInto(Number& number) {
    // The number is captured by reference, so it must outlive the parsing. Text that is no number
    // and a value out of range both end in the same error.
    return [&number](const std::string& text) {
        try {
            number = static_cast<Number>(std::stod(text));
        } catch (const std::exception&) {
            throw host::Error("'{}' is not a number", text);
        }
    };
}

int Run(int argc, char** argv) {
    KillTest::Options options;
    bool keepsFolder = false;
    std::string workFolder;
    host::CommandLine commandLine(
        "Kills the campaign with SIGKILL at random moments, over one data folder, and proves that it loses nothing.");
    commandLine.AddOption("--seed", "N", "The game's seed, and the seed of the moments", NumberInto(options.seed));
    commandLine.AddOption("--kills", "N", "How many times to kill it", NumberInto(options.kills));
    commandLine.AddOption("--most-seconds", "S", "The longest life, in real seconds",
                          NumberInto(options.mostSecondsAlive));
    commandLine.AddOption("--work", "DIR", "Where the data folder and the logs go; by default a new temporary folder",
                          workFolder);
    commandLine.AddFlag("--keep", "Keep the folder when all is well", keepsFolder);
    if (!commandLine.Parse(argc, argv)) return 0;

    // The playtest program is expected beside this executable, whatever the current directory is.
    options.playtest = fs::canonical("/proc/self/exe").parent_path() / "playtest";
    const bool isTemporary = workFolder.empty();
    // Only a folder made here can be removed at the end; one named with --work is kept even when
    // all is well.
    options.workFolder = isTemporary ? MakeWorkFolder() : fs::path(workFolder);
    const host::Value findings = KillTest(options).Run();
    const bool isOk = findings.At("ok").AsBool();
    // What went wrong stays to be looked at.
    if (isOk && isTemporary && !keepsFolder) fs::remove_all(options.workFolder);
    fmt::print("{}\n", host::WriteJson(findings));
    return isOk ? 0 : 1;
}

}  // namespace
}  // namespace killtest

int main(int argc, char** argv) try { return killtest::Run(argc, argv); } catch (const std::exception& error) {
    fmt::print(stderr, "killtest: {}\n", error.what());
    return 2;
}
