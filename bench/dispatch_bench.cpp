// The cost of routing a calculate request: a dispatched request against a
// direct call of the same attribute callback, for an item whose callback
// reads nothing and for one with conditions, on the lean host.
#include <benchmark/benchmark.h>

#include "lean_fixture.h"

namespace {

using Callback = CDDObject* (CDDAttributeCalculation::*)(int, CDDObject*);

struct DispatchCase {
    const char* name;
    DDLong id;
    Callback callback;
    int repeat;  // requests per timed round
};

const DispatchCase kCases[] = {
    {"constant_block", 25, &CDDAttributeCalculation::CalcAttributes_physical_block, 200'000},
    {"conditions_low_flow_cutoff", 1415, &CDDAttributeCalculation::CalcAttributes_trans1_low_flow_cutoff_vn, 20'000},
};

void DispatchedAgainstDirect(benchmark::State& state) {
    const DispatchCase& c = kCases[state.range(0)];
    LeanDevice device;
    IDDAttributeCalculation& component = device.calculation;
    std::unique_ptr<CDDObject> object(device.calculation.Definition(c.id)->getKind() == DD_OBJECT_BLOCK
                                          ? static_cast<CDDObject*>(new CDDBlock(*device.calculation.Definition(c.id)))
                                          : new CDDVariable(*device.calculation.Definition(c.id)));
    const auto dispatched = [&] { benchmark::DoNotOptimize(component.CalculateVariable(0, object.get())); };
    const auto direct = [&] { benchmark::DoNotOptimize((device.calculation.*c.callback)(0, object.get())); };
    double ratio = 0;
    for (auto _ : state) ratio = Ratio(dispatched, direct, c.repeat);
    state.SetLabel(c.name);
    state.counters["dispatched_to_direct"] = ratio;
    state.counters["allocations_of_the_dispatch"] = AllocationsPerCall(dispatched) - AllocationsPerCall(direct);
}

BENCHMARK(DispatchedAgainstDirect)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
