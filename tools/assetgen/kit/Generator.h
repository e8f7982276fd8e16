#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace assetgen {

// One run of a generator program: where it reads and writes, and the jobs that it runs side by side.
class Generator {
public:
    // The whole of a generator's `main`. It reads OUTPUT_DIR CONTENT_DIR [PREVIEW_DIR], lets `plan` add jobs and runs
    // them. Every error is printed as one line and makes the exit code 1.
    static int Main(int argc, char** argv, const std::function<void(Generator&)>& plan);

    // Jobs run after `plan` has returned, so they must not refer to its local variables.
    void AddJob(std::function<void()> job);

    std::filesystem::path output;
    std::filesystem::path content;
    // Where an artist wants contact sheets; empty in a normal build.
    std::filesystem::path previews;

private:
    bool RunJobs() const;
    bool Attempt(const std::function<void()>& work) const;

    std::string _program;
    std::vector<std::function<void()>> _jobs;
};

}  // namespace assetgen
