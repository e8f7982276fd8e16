#pragma once

#include <cstdint>

namespace playtest {

// Counts calls of operator new made by one thread, for the benchmark. It replaces operator new for the whole program,
// which it can do only here: the game itself never counts its allocations.
class AllocationCounter {
public:
    // The thread that calls this is counted until it calls Stop. Other threads are never counted.
    static void Start();
    static void Stop();
    // Since the program began, over the times that counting was on.
    static int64_t Count();
};

}  // namespace playtest
