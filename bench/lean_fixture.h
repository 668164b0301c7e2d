// What the benchmarks share: the component catalogued against the lean host,
// which answers every variable from its table and records nothing, and a
// timer that measures two paths in one run, interleaved, best of several.
#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>

#include "frame/attribute_calculation.h"
#include "lean_host.h"

#include "allocation_counter.h"

// The host's values: every variable 0, the access state unlocked for service
// and write locking off, so that conditions take their longer paths.
inline void FillValues(LeanHost& host) {
    for (DDLong id = 0; id < CDDAttributeCalculation::kTableSize; ++id) host.SetValue(id, CDDCommonVariant(0));
    host.SetValue(1493, CDDCommonVariant(61956));  // HMISTATELOCKING
    host.SetValue(115, CDDCommonVariant(2457));    // phys_write_locking
}

struct LeanDevice {
    LeanDevice() {
        FillValues(host);
        host.KeepObjects(true);
        calculation.Init(&host);
        calculation.CreateObjects();
    }
    LeanHost host;
    CDDAttributeCalculation calculation;
};

// The CPU time of this thread, which other processes on the machine do not
// inflate as they do the wall clock.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Seconds per call of `path`, over `repeat` calls.
inline double SecondsPerRun(const std::function<void()>& path, int repeat) {
    const double start = ThreadSeconds();
    for (int i = 0; i < repeat; ++i) path();
    return (ThreadSeconds() - start) / repeat;
}

// The ratio of path to floor, each timed in alternation and the best of the
// rounds taken, so that both see the same machine.
inline double Ratio(const std::function<void()>& path, const std::function<void()>& floor, int repeat,
                    int rounds = 15) {
    double bestPath = 1e300, bestFloor = 1e300;
    for (int round = 0; round < rounds; ++round) {
        bestPath = std::min(bestPath, SecondsPerRun(path, repeat));
        bestFloor = std::min(bestFloor, SecondsPerRun(floor, repeat));
    }
    return bestPath / bestFloor;
}

// Allocations per call of `path`.
inline double AllocationsPerCall(const std::function<void()>& path, int calls = 1000) {
    const long before = AllocationCount();
    for (int i = 0; i < calls; ++i) path();
    return double(AllocationCount() - before) / calls;
}
