// A whole catalogue build against a host that only counts, and the floor of
// making, handing over and deleting the same 1871 library objects directly.
#include <benchmark/benchmark.h>

#include <chrono>

#include "frame/attribute_calculation.h"

namespace {

class CountingService : public IDDObjectService {
public:
    int AddObject(CDDObject* object) override { return benchmark::DoNotOptimize(object), ++calls, 0; }
    int putRequestDefinitions(CDDTransactionRef*, CDDDefinitionSet*) override { return ++calls, 0; }
    int putReplyDefinitions(CDDTransactionRef*, CDDDefinitionSet*) override { return ++calls, 0; }
    int putVariableDefinitions(CDDDefinition*, CDDDefinitionSet*) override { return ++calls, 0; }
    CDDBlock* getBlock(int, CDDDefinition*) override { return nullptr; }
    CDDCollection* getCollection(int, CDDDefinition*) override { return nullptr; }
    CDDObject* getCollectionMember(int, CDDCollection*, CStrPP) override { return nullptr; }
    CDDCommonVariant* getVariableValue(int, CDDDefinition*) override { return nullptr; }
    long calls = 0;
};

class CountingHost : public IDDCalculationHost {
public:
    IDDMethodContext* CreateMethodContext(int) override { return nullptr; }
    IDDObjectService* getObjectService() override { return &service; }
    IDDErrorReporter* getErrorReporter() override { return nullptr; }
    CountingService service;
};

void BuildCatalogue(CountingHost& host) {
    CDDAttributeCalculation calculation;
    calculation.Init(&host);
    calculation.CreateObjects();
}

// The least any build must do: one definition and one object per item.
template <class Object>
void HandOverDirectly(CountingService& service, DDLong id, const char* name, enumDDObjectKind kind) {
    CDDDefinition definition(id, name, kind);
    Object object(definition);
    service.AddObject(&object);
}

void HandOverVariable(CountingService& service, DDLong id, const char* name, int type, int mask) {
    CDDDefinition definition(id, name, DD_OBJECT_VARIABLE);
    CDDVariable variable(definition);
    variable.setTypeInfo(new CDDType(enumDDVariableType(type)));
    for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code) variable.getClass()->putClassInfo(code, mask >> code & 1);
    service.AddObject(&variable);
}

void BuildFloor(CountingHost& host) {
    CountingService& service = host.service;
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
    CountingHost host;
    for (auto _ : state) BuildCatalogue(host);
    state.counters["host_calls_per_build"] = double(host.service.calls) / double(state.iterations());
}

void DirectFloor(benchmark::State& state) {
    CountingHost host;
    for (auto _ : state) BuildFloor(host);
}

void BuildToFloorRatio(benchmark::State& state) {
    CountingHost host;
    auto timed = [&](void (*build)(CountingHost&)) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 200; ++i) build(host);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double ratio = 0;
    for (auto _ : state) ratio = timed(BuildCatalogue) / timed(BuildFloor);
    state.counters["build_to_floor"] = ratio;
}

BENCHMARK(CatalogueBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(DirectFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildToFloorRatio)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
