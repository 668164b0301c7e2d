// The cost of routing a calculate request: a dispatched request against a
// direct call of the same attribute callback, and what it allocates.
#include <benchmark/benchmark.h>

#include <chrono>

#include "frame/attribute_calculation.h"
#include "memory_host.h"

#include "allocation_counter.h"

namespace {

struct Fixture {
    Fixture() {
        calculation.Init(&host);
        calculation.CreateObjects();
    }
    MemoryHost host;
    CDDAttributeCalculation calculation;
    CDDVariable variable{CDDDefinition(1415, "trans1_low_flow_cutoff_vn", DD_OBJECT_VARIABLE)};
};

void DispatchedRequest(benchmark::State& state) {
    Fixture fixture;
    IDDAttributeCalculation& component = fixture.calculation;
    const long before = AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(component.CalculateVariable(0, &fixture.variable));
    state.counters["allocations_per_request"] =
        benchmark::Counter(double(AllocationCount() - before) / double(state.iterations()));
}

void DirectCallback(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state)
        benchmark::DoNotOptimize(fixture.calculation.CalcAttributes_trans1_low_flow_cutoff_vn(0, &fixture.variable));
}

// Both paths timed over the same requests, for the ratio on its own line.
void DispatchToDirectRatio(benchmark::State& state) {
    Fixture fixture;
    IDDAttributeCalculation& component = fixture.calculation;
    constexpr int kRequests = 20'000'000;
    auto timed = [](auto&& request) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRequests; ++i) benchmark::DoNotOptimize(request());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double ratio = 0;
    for (auto _ : state) {
        const double dispatched = timed([&] { return component.CalculateVariable(0, &fixture.variable); });
        const double direct =
            timed([&] { return fixture.calculation.CalcAttributes_trans1_low_flow_cutoff_vn(0, &fixture.variable); });
        ratio = dispatched / direct;
    }
    state.counters["dispatched_to_direct"] = ratio;
}

BENCHMARK(DispatchedRequest);
BENCHMARK(DirectCallback);
BENCHMARK(DispatchToDirectRatio)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
