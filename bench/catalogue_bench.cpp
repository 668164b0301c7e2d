// A whole catalogue build against the lean host, and the floor of making,
// handing over and deleting the same 1871 library objects directly.
#include <benchmark/benchmark.h>

#include "lean_fixture.h"

namespace {

void BuildCatalogue(LeanHost& host) {
    CDDAttributeCalculation calculation;
    calculation.Init(&host);
    calculation.CreateObjects();
}

// The least any build must do: one definition and one object per item.
template <class Object>
void HandOverDirectly(LeanHost& service, DDLong id, const char* name, enumDDObjectKind kind) {
    CDDDefinition definition(id, name, kind);
    Object object(definition);
    service.AddObject(&object);
}

void HandOverVariable(LeanHost& service, DDLong id, const char* name, int type, int mask) {
    CDDDefinition definition(id, name, DD_OBJECT_VARIABLE);
    CDDVariable variable(definition);
    variable.setTypeInfo(new CDDType(enumDDVariableType(type)));
    for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code) variable.getClass()->putClassInfo(code, mask >> code & 1);
    service.AddObject(&variable);
}

void BuildFloor(LeanHost& host) {
    LeanHost& service = host;
#define DD_ITEM(id, name, kind) HandOverDirectly<CDDObject>(service, id, #name, kind);
#define DD_VARIABLE(id, name, type, mask) HandOverVariable(service, id, #name, type, mask);
#define DD_BLOCK(id, name) HandOverDirectly<CDDBlock>(service, id, #name, DD_OBJECT_BLOCK);
#define DD_COMMAND(id, name) HandOverDirectly<CDDCommand>(service, id, #name, DD_OBJECT_COMMAND);
#define DD_MENU(id, name) HandOverDirectly<CDDMenu>(service, id, #name, DD_OBJECT_MENU);
#define DD_METHOD(id, name) HandOverDirectly<CDDMethod>(service, id, #name, DD_OBJECT_METHOD);
#define DD_COLLECTION(id, name) HandOverDirectly<CDDCollection>(service, id, #name, DD_OBJECT_COLLECTION);
#define DD_REFRESH(id, name) HandOverDirectly<CDDRefresh>(service, id, #name, DD_OBJECT_REFRESH);
#define DD_UNIT(id, name) HandOverDirectly<CDDUnit>(service, id, #name, DD_OBJECT_UNIT);
#include "catalogue/items.def"
}

void CatalogueBuild(benchmark::State& state) {
    LeanHost host;
    for (auto _ : state) BuildCatalogue(host);
    state.counters["objects_per_build"] = double(host.ObjectsHandedOver()) / double(state.iterations());
}

void DirectFloor(benchmark::State& state) {
    LeanHost host;
    for (auto _ : state) BuildFloor(host);
}

void BuildToFloorRatio(benchmark::State& state) {
    LeanHost host;
    double ratio = 0;
    for (auto _ : state) ratio = Ratio([&] { BuildCatalogue(host); }, [&] { BuildFloor(host); }, 20);
    state.counters["build_to_floor"] = ratio;
    state.counters["allocations_per_build"] = AllocationsPerCall([&] { BuildCatalogue(host); }, 5);
    state.counters["allocations_of_the_floor"] = AllocationsPerCall([&] { BuildFloor(host); }, 5);
}

BENCHMARK(CatalogueBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(DirectFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildToFloorRatio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
