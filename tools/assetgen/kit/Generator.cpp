/*
 * Runs a generator in two steps: the plan fills the job list on the calling thread, then worker
 * threads drain it. A failed plan skips the jobs; a failed job lets the others finish, yet still
 * fails the run.
 */
#include "assetgen/kit/Generator.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace assetgen {

int Generator::Main(int argc, char** argv, const std::function<void(Generator&)>& plan) {
    Generator generator;
    generator._program = std::filesystem::path(argv[0]).filename();
    if (argc != 3 && argc != 4) {
        fmt::print(stderr, "usage: {} OUTPUT_DIR CONTENT_DIR [PREVIEW_DIR]\n", generator._program);
        return 2;
    }
    generator.output = argv[1];
    generator.content = argv[2];
    if (argc == 4) generator.previews = argv[3];
    return generator.Attempt([&] { plan(generator); }) && generator.RunJobs() ? 0 : 1;
}

void Generator::AddJob(std::function<void()> job) {
    _jobs.push_back(std::move(job));
}

bool Generator::RunJobs() const {
    std::atomic<std::size_t> next = 0;
    std::atomic<bool> succeeded = true;
    // hardware_concurrency may return 0 when the number is unknown, and without a worker no job
    // would run.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) {
        worker = std::thread([&] {
            // The atomic increment gives each job to exactly one worker.
            for (std::size_t job = next++; job < _jobs.size(); job = next++) {
                if (!Attempt(_jobs[job])) succeeded = false;
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    return succeeded;
}

// An exception that escaped a worker thread would end the whole program, so it becomes a result
// here.
bool Generator::Attempt(const std::function<void()>& work) const {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", _program, error.what());
        return false;
    }
}

}  // namespace assetgen
