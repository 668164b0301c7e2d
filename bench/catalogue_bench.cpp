// A whole catalogue build against the lean host, and the floor of making the
// same hand-overs directly: the 1871 definitions, kept until the build ends,
// one object per item, every command's request and reply set and one
// definition set per variable.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <typeinfo>
#include <vector>

#include "commands/command_tables.h"
#include "lean_fixture.h"
#include "memory_host.h"

namespace {

void BuildCatalogue(IDDCalculationHost& host) {
    CDDAttributeCalculation calculation;
    calculation.Init(&host);
    calculation.CreateObjects();
}

// A command's variables, carried by its request set when it writes and by its
// reply set when it reads.
struct CommandTransfer {
    DDLong command;
    bool write;
    std::vector<DDLong> variables;
};

CommandTransfer TransferOf(DDLong command) {
    CommandTransfer transfer{command, false, {}};
    if (const CommandRow* row = FindCommandRow(command)) {
        transfer.write = row->operation == DD_OPERATION_WRITE;
        for (const CommandDataItemRow& item : row->items) transfer.variables.push_back(item.variable);
    }
    return transfer;
}

// Read once from the command tables, as a generated table would give them,
// so that the floor pays nothing for finding them.
const std::vector<CommandTransfer>& CommandTransfers() {
    static const std::vector<CommandTransfer> transfers = [] {
        std::vector<CommandTransfer> all;
#define DD_COMMAND(id, name) all.push_back(TransferOf(id));
#include "catalogue/items.def"
        return all;
    }();
    return transfers;
}

std::size_t LargestTransfer() {
    std::size_t largest = 0;
    for (const CommandTransfer& transfer : CommandTransfers()) largest = std::max(largest, transfer.variables.size());
    return largest;
}

constexpr DDLong kVariableSetOrder[] = {
#define DD_VARIABLE_SET(id) id,
#include "catalogue/variable_set_order.def"
};

// The least any build must do: one definition per item, kept until the build
// ends, one object per item made from it, and the sets the host is given, in
// the order the build hands them over.
class Floor {
public:
    explicit Floor(IDDCalculationHost& host) : m_service(*host.getObjectService()) {}

    void HandOverObjects() {
#define DD_BLOCK(id, name) HandOver<CDDBlock>(id, #name, DD_OBJECT_BLOCK);
#include "catalogue/items.def"
#define DD_VARIABLE(id, name, type, mask) HandOverVariable(id, #name, enumDDVariableType(type), mask);
#include "catalogue/items.def"
#define DD_COMMAND(id, name) HandOver<CDDCommand>(id, #name, DD_OBJECT_COMMAND);
#include "catalogue/items.def"
#define DD_MENU(id, name) HandOver<CDDMenu>(id, #name, DD_OBJECT_MENU);
#include "catalogue/items.def"
#define DD_METHOD(id, name) HandOver<CDDMethod>(id, #name, DD_OBJECT_METHOD);
#include "catalogue/items.def"
#define DD_COLLECTION(id, name) HandOver<CDDCollection>(id, #name, DD_OBJECT_COLLECTION);
#include "catalogue/items.def"
#define DD_REFRESH(id, name) HandOver<CDDRefresh>(id, #name, DD_OBJECT_REFRESH);
#define DD_UNIT(id, name) HandOver<CDDUnit>(id, #name, DD_OBJECT_UNIT);
#include "catalogue/items.def"
    }

    // The host copies the sets, so one pair, sized once for the largest
    // command, serves every command.
    void HandOverTransactionSets() {
        static const int largest = int(LargestTransfer());
        CDDDefinitionSet request, reply;
        request.Reserve(largest);
        reply.Reserve(largest);
        for (const CommandTransfer& transfer : CommandTransfers()) {
            CDDDefinitionSet& carrier = transfer.write ? request : reply;
            for (DDLong variable : transfer.variables) carrier.Insert(&m_definitions[variable]);
            CDDTransactionRef transaction(0, &m_definitions[transfer.command]);
            m_service.putRequestDefinitions(&transaction, &request);
            m_service.putReplyDefinitions(&transaction, &reply);
            carrier.RemoveAll();
        }
    }

    void HandOverVariableSets() {
        CDDDefinitionSet empty;
        for (DDLong variable : kVariableSetOrder) m_service.putVariableDefinitions(&m_definitions[variable], &empty);
    }

private:
    const CDDDefinition& Define(DDLong id, const char* name, enumDDObjectKind kind) {
        return m_definitions[id] = CDDDefinition(id, name, kind);
    }

    template <class Object>
    void HandOver(DDLong id, const char* name, enumDDObjectKind kind) {
        Object object(Define(id, name, kind));
        m_service.AddObject(&object);
    }

    void HandOverVariable(DDLong id, const char* name, enumDDVariableType type, int mask) {
        CDDVariable variable(Define(id, name, DD_OBJECT_VARIABLE));
        variable.setTypeInfo(new CDDType(type));
        for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
            variable.getClass()->putClassInfo(code, (mask >> code & 1) != 0);
        m_service.AddObject(&variable);
    }

    IDDObjectService& m_service;
    std::vector<CDDDefinition> m_definitions = std::vector<CDDDefinition>(CDDAttributeCalculation::kTableSize);
};

void BuildFloor(IDDCalculationHost& host) {
    Floor floor(host);
    floor.HandOverObjects();
    floor.HandOverTransactionSets();
    floor.HandOverVariableSets();
}

void CatalogueBuild(benchmark::State& state) {
    LeanHost host;
    for (auto _ : state) BuildCatalogue(host);
    state.counters["objects_per_build"] = double(host.ObjectsHandedOver()) / double(state.iterations());
}

void DirectFloor(benchmark::State& state) {
    LeanHost host;
    for (auto _ : state) BuildFloor(host);
    state.counters["objects_per_build"] = double(host.ObjectsHandedOver()) / double(state.iterations());
}

void BuildToFloorRatio(benchmark::State& state) {
    LeanHost host;
    double ratio = 0;
    for (auto _ : state) ratio = Ratio([&] { BuildCatalogue(host); }, [&] { BuildFloor(host); }, 20);
    state.counters["build_to_floor"] = ratio;
    state.counters["allocations_per_build"] = AllocationsPerCall([&] { BuildCatalogue(host); }, 5);
    state.counters["allocations_of_the_floor"] = AllocationsPerCall([&] { BuildFloor(host); }, 5);
}

// What a host is given, call by call, with the class, kind, type and class bits
// of every object it keeps.
std::vector<std::string> HandOverRecord(MemoryHost& host) {
    std::vector<std::string> record = host.log().compact(HostInterface::OBJECT_SERVICE);
    for (const CDDObject* object : host.objects().inArrivalOrder()) {
        const CDDObject& kept = *object;
        std::string text = typeid(kept).name() + (" kind " + std::to_string(kept.getcDefinition()->getKind()));
        if (const auto* variable = dynamic_cast<const CDDVariable*>(object)) {
            text += " type " + std::to_string(variable->getTypeInfo()->getType()) + " class ";
            for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
                text += variable->getClass()->getClassInfo(code) ? '1' : '0';
        }
        record.push_back(text);
    }
    return record;
}

std::vector<std::string> HandOversOf(void (*path)(IDDCalculationHost&)) {
    MemoryHost host;
    path(host);
    return HandOverRecord(host);
}

// Counts what the floor hands a recording host, and whether that is call for
// call what the catalogue build hands it.
void HandOvers(benchmark::State& state) {
    MemoryHost host;
    for (auto _ : state) BuildFloor(host);
    MemoryObjectStore& objects = host.objects();
    state.counters["objects"] = double(host.log().count("AddObject"));
    state.counters["request_sets"] = double(objects.requestSets.size());
    state.counters["reply_sets"] = double(objects.replySets.size());
    state.counters["variable_sets"] = double(objects.variableSets.size());
    double transferred = 0;
    for (const TransactionSetRecord& set : objects.requestSets) transferred += double(set.variables.size());
    for (const TransactionSetRecord& set : objects.replySets) transferred += double(set.variables.size());
    state.counters["transferred_variables"] = transferred;
    state.counters["same_as_build"] = HandOverRecord(host) == HandOversOf(BuildCatalogue);
}

BENCHMARK(CatalogueBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(DirectFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BuildToFloorRatio)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(HandOvers)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
