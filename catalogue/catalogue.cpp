// The item catalogue: one definition and one library object per item, handed
// to the host in a fixed order, then every command's variable sets and one
// definition set per variable.
#include "commands/command_tables.h"
#include "frame/attribute_calculation.h"

#include <string_view>

void CDDAttributeCalculation::CreateObjects() {
    if (!m_host || m_catalogueBuilt) return;
    m_catalogueBuilt = true;
    try {
        m_definitions = std::make_unique<CDDDefinition[]>(kTableSize);
        CreateVariableListItems();
        CreateBlockItems();
        CreateConnectionItems();
        CreateItemArrayItems();
        CreateArrayItems();
        CreateRecordItems();
        CreateVariableItems();
        CreateCommandItems();
        CreateMenuItems();
        CreateMethodItems();
        CreateCollectionItems();
        CreateRelationItems();
        CreateResponseCodesItems();
        RegisterCommandTransactions1();
        RegisterVariableDefinitionSets();
    } catch (...) {
        // Out of memory ends the build; what was made stays in the table.
    }
}

namespace {

// The library's copy of an item name, whose length is known when compiled.
CStrPP ItemName(std::string_view name) { return CStrPP(name); }

}  // namespace

// Kinds this device description does not use.
void CDDAttributeCalculation::CreateVariableListItems() {}
void CDDAttributeCalculation::CreateConnectionItems() {}
void CDDAttributeCalculation::CreateItemArrayItems() {}
void CDDAttributeCalculation::CreateArrayItems() {}
void CDDAttributeCalculation::CreateRecordItems() {}
void CDDAttributeCalculation::CreateResponseCodesItems() {}

void CDDAttributeCalculation::CreateBlockItems() {
#define DD_BLOCK(id, name) CreateBlock(ItemName(#name), id);
#include "catalogue/items.def"
}

void CDDAttributeCalculation::CreateVariableItems() {
    struct VariableItem {
        DDLong id;
        std::string_view name;
        enumDDVariableType type;
        int classMask;
    };
    static constexpr VariableItem kVariables[] = {
#define DD_VARIABLE(id, name, type, mask) {id, #name, enumDDVariableType(type), mask},
#include "catalogue/items.def"
    };
    for (const VariableItem& item : kVariables) CreateVariable(ItemName(item.name), item.id, item.type, item.classMask);
}

namespace {

struct NamedItem {
    DDLong id;
    std::string_view name;
};

constexpr NamedItem kCommands[] = {
#define DD_COMMAND(id, name) {id, #name},
#include "catalogue/items.def"
};

constexpr NamedItem kMenus[] = {
#define DD_MENU(id, name) {id, #name},
#include "catalogue/items.def"
};

}  // namespace

void CDDAttributeCalculation::CreateCommandItems() {
    for (const NamedItem& item : kCommands) CreateCommand(ItemName(item.name), item.id);
}

void CDDAttributeCalculation::CreateMenuItems() {
    for (const NamedItem& item : kMenus) CreateMenu(ItemName(item.name), item.id);
}

void CDDAttributeCalculation::CreateMethodItems() {
#define DD_METHOD(id, name) CreateMethod(ItemName(#name), id);
#include "catalogue/items.def"
}

void CDDAttributeCalculation::CreateCollectionItems() {
#define DD_COLLECTION(id, name) CreateCollection(ItemName(#name), id);
#include "catalogue/items.def"
}

// Refresh and unit relations share one list, in ascending ID.
void CDDAttributeCalculation::CreateRelationItems() {
#define DD_REFRESH(id, name) CreateRefresh(ItemName(#name), id);
#define DD_UNIT(id, name) CreateUnit(ItemName(#name), id);
#include "catalogue/items.def"
}

CDDDefinition* CDDAttributeCalculation::StoreDefinition(CDDDefinition definition) {
    CDDDefinition& slot = m_definitions[definition.getID()];
    slot = std::move(definition);
    return &slot;
}

// The host copies what it keeps; the object is ours and goes when the caller returns.
void CDDAttributeCalculation::HandOver(CDDObject& object) {
    if (IDDObjectService* service = m_host->getObjectService()) service->AddObject(&object);
}

void CDDAttributeCalculation::CreateBlock(CStrPP name, DDLong id) {
    CDDBlock block(*StoreDefinition(CDDDefinition(id, std::move(name), DD_OBJECT_BLOCK)), DD_BLOCK_KIND_STANDARD);
    HandOver(block);
}

void CDDAttributeCalculation::CreateVariable(CStrPP name, DDLong id, enumDDVariableType type, int classMask) {
    CDDVariable variable(*StoreDefinition(CDDDefinition(id, std::move(name), DD_OBJECT_VARIABLE)));
    variable.setTypeInfo(new CDDType(type));
    for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
        variable.getClass()->putClassInfo(code, (classMask >> code & 1) != 0);
    HandOver(variable);
}

#define QLX_CREATE_PLAIN(Function, Kind, Class)                                          \
    void CDDAttributeCalculation::Function(CStrPP name, DDLong id) {                       \
        Class object(*StoreDefinition(CDDDefinition(id, std::move(name), Kind)));          \
        HandOver(object);                                                                \
    }
QLX_CREATE_PLAIN(CreateCommand, DD_OBJECT_COMMAND, CDDCommand)
QLX_CREATE_PLAIN(CreateMenu, DD_OBJECT_MENU, CDDMenu)
QLX_CREATE_PLAIN(CreateMethod, DD_OBJECT_METHOD, CDDMethod)
QLX_CREATE_PLAIN(CreateCollection, DD_OBJECT_COLLECTION, CDDCollection)
QLX_CREATE_PLAIN(CreateRefresh, DD_OBJECT_REFRESH, CDDRefresh)
QLX_CREATE_PLAIN(CreateUnit, DD_OBJECT_UNIT, CDDUnit)
#undef QLX_CREATE_PLAIN

namespace {

// The request set of a write command or the reply set of a read command gets
// the command's variables in order; the other set stays empty.
void FillTransferSets(const CDDAttributeCalculation& calculation, DDLong commandId, CDDDefinitionSet& request,
                      CDDDefinitionSet& reply) {
    const CommandRow* row = FindCommandRow(commandId);
    if (!row) return;
    CDDDefinitionSet& target = row->operation == DD_OPERATION_WRITE ? request : reply;
    target.Reserve(int(row->items.size()));
    for (const CommandDataItemRow& item : row->items) target.Insert(calculation.Definition(item.variable));
}

}  // namespace

void CDDAttributeCalculation::RegisterCommandTransactions1() {
    // One pair of sets serves every command in turn: the host copies what it keeps.
    CDDDefinitionSet request, reply;
    auto registerCommand = [&](DDLong id) {
        CDDTransactionRef reference(0, Definition(id));
        request.RemoveAll();
        reply.RemoveAll();
        FillTransferSets(*this, id, request, reply);
        if (IDDObjectService* service = m_host->getObjectService()) service->putRequestDefinitions(&reference, &request);
        if (IDDObjectService* service = m_host->getObjectService()) service->putReplyDefinitions(&reference, &reply);
    };
    for (const NamedItem& command : kCommands) registerCommand(command.id);
}

void CDDAttributeCalculation::RegisterVariableDefinitionSets() {
    static constexpr DDLong kOrder[] = {
#define DD_VARIABLE_SET(id) id,
#include "catalogue/variable_set_order.def"
    };
    IDDObjectService* service = m_host->getObjectService();
    if (!service) return;
    for (DDLong id : kOrder) {
        CDDDefinitionSet set;
        service->putVariableDefinitions(Definition(id), &set);
    }
}
