// Every item's attributes and validity on the lean host, as a host asks for
// them when it shows the whole device, against the floor of copying the same
// final objects: the least a component must do is make what it hands back.
#include <benchmark/benchmark.h>

#include <vector>

#include "lean_fixture.h"

namespace {

using Calculate = CDDObject* (IDDAttributeCalculation::*)(int, CDDObject*);
using Validity = bool (IDDAttributeCalculation::*)(int, CDDObject*);

struct Request {
    Calculate calculate;
    Validity validity;  // null for kinds without one
};

Request RequestFor(enumDDObjectKind kind) {
    using Calc = IDDAttributeCalculation;
    switch (kind) {
        case DD_OBJECT_VARIABLE: return {&Calc::CalculateVariable, &Calc::CalculateVariableValidity};
        case DD_OBJECT_MENU: return {&Calc::CalculateMenu, &Calc::CalculateMenuValidity};
        case DD_OBJECT_METHOD: return {&Calc::CalculateMethod, &Calc::CalculateMethodValidity};
        case DD_OBJECT_COMMAND: return {&Calc::CalculateCommand, nullptr};
        case DD_OBJECT_COLLECTION: return {&Calc::CalculateCollection, nullptr};
        case DD_OBJECT_REFRESH: return {&Calc::CalculateRefresh, nullptr};
        case DD_OBJECT_UNIT: return {&Calc::CalculateUnit, nullptr};
        default: return {&Calc::CalculateBlock, nullptr};
    }
}

struct FullPass {
    FullPass() {
        for (DDLong id = 0; id < CDDAttributeCalculation::kTableSize; ++id) {
            const CDDObject* stored = device.host.Kept(id);
            if (!stored) continue;
            fresh.emplace_back(stored->Clone());
            std::unique_ptr<CDDObject> calculated(stored->Clone());
            Ask(*calculated);
            final.push_back(std::move(calculated));
        }
    }
    void Ask(CDDObject& object) {
        const Request request = RequestFor(object.getcDefinition()->getKind());
        IDDAttributeCalculation& component = device.calculation;
        benchmark::DoNotOptimize((component.*request.calculate)(0, &object));
        if (request.validity) benchmark::DoNotOptimize((component.*request.validity)(0, &object));
    }
    // What a host does per item: a fresh copy of the catalogued object, its
    // attributes and its validity.
    void Pass() {
        for (const auto& object : fresh) {
            std::unique_ptr<CDDObject> copy(object->Clone());
            Ask(*copy);
        }
    }
    void Floor() {
        for (const auto& object : final) benchmark::DoNotOptimize(std::unique_ptr<CDDObject>(object->Clone()));
    }

    LeanDevice device;
    std::vector<std::unique_ptr<CDDObject>> fresh, final;
};

void EveryItem(benchmark::State& state) {
    FullPass pass;
    for (auto _ : state) pass.Pass();
}

void CopyOfTheFinalObjects(benchmark::State& state) {
    FullPass pass;
    for (auto _ : state) pass.Floor();
}

void PassToFloorRatio(benchmark::State& state) {
    FullPass pass;
    double ratio = 0;
    for (auto _ : state) ratio = Ratio([&] { pass.Pass(); }, [&] { pass.Floor(); }, 10);
    state.counters["pass_to_floor"] = ratio;
    state.counters["allocations_per_pass"] = AllocationsPerCall([&] { pass.Pass(); }, 3);
    state.counters["allocations_of_the_floor"] = AllocationsPerCall([&] { pass.Floor(); }, 3);
}

BENCHMARK(EveryItem)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyOfTheFinalObjects)->Unit(benchmark::kMillisecond);
BENCHMARK(PassToFloorRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
