// The in-memory host's object store and object service: copies it keeps,
// fresh objects it hands out, refusals, registrations and service proxies.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "memory_host.h"

namespace {

// The interfaces take definitions by non-const pointer.
CDDDefinition kBlock(25, "physical_block", DD_OBJECT_BLOCK);
CDDDefinition kVariable(12, "phys_software_rev_numeric", DD_OBJECT_VARIABLE);
CDDDefinition kOtherVariable(13, "phys_tag_desc", DD_OBJECT_VARIABLE);
// kCollection is used only through collectionWithMember and as the definition that getCollection
// is asked for.
CDDDefinition kCollection(1727, "alias_collection", DD_OBJECT_COLLECTION);
CDDDefinition kCommand(20, "read_phys_software_rev_numeric", DD_OBJECT_COMMAND);

// The collection gets one member, `memberName`, whose definition points at `target`. release hands
// the member set to setMemberSet, so the unique_ptr does not delete it.
std::unique_ptr<CDDCollection> collectionWithMember(const char* memberName, const CDDDefinition& target) {
    auto collection = std::make_unique<CDDCollection>(kCollection);
    auto members = std::make_unique<CDDMemberSet>();
    CDDMember member(memberName);
    member.putDefinition(&target);
    members->Add(&member);
    collection->setMemberSet(members.release());
    return collection;
}

// add() clones the object and deletes the clone as soon as the add returns, so every later look-up
// also shows that the store keeps an object of its own. An add that succeeds answers 0.
class ObjectServiceTest : public ::testing::Test {
protected:
    void add(const CDDObject& object) {
        std::unique_ptr<CDDObject> handedOver(object.Clone());
        ASSERT_EQ(service().AddObject(handedOver.get()), 0);
    }
    // By default each fetch returns the same shared service (OneSharedService... checks this), so
    // all calls through service() reach one store.
    IDDObjectService& service() { return *host.getObjectService(); }

    MemoryHost host;
};

// The label is changed and the original deleted after the add, and the stored copy still reads
// "before". So the store copied the object when AddObject was called.
TEST_F(ObjectServiceTest, KeepsAnIndependentCopyOfWhatItIsGiven) {
    auto original = std::make_unique<CDDVariable>(kVariable);
    original->putLabel("before");
    ASSERT_EQ(service().AddObject(original.get()), 0);

    original->putLabel("after");
    original.reset();

    const auto* stored = dynamic_cast<const CDDVariable*>(host.objects().find(12));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getLabel().str(), "before");
    // Look-ups by name and by ID return the same stored object.
    EXPECT_EQ(host.objects().findByName("phys_software_rev_numeric"), stored);
}

// Each getBlock returns a separate object that is not the stored one. Setting 7 on the first
// object leaves the number of a later look-up at 0.
TEST_F(ObjectServiceTest, EveryLookUpHandsOutANewObjectTheCallerOwns) {
    add(CDDBlock(kBlock));
    std::unique_ptr<CDDBlock> first(service().getBlock(0, &kBlock));
    std::unique_ptr<CDDBlock> second(service().getBlock(0, &kBlock));

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(first.get(), host.objects().find(25));

    first->putNumber(7);
    std::unique_ptr<CDDBlock> third(service().getBlock(0, &kBlock));
    EXPECT_EQ(third->getNumber(), 0);
}

// Look-ups check the kind as well as the ID. ID 12 is stored, but asking for it as a block answers
// null, and so does ID 20, which was never stored, or a null definition.
TEST_F(ObjectServiceTest, LookUpsAnswerNullForWhatIsAbsentOrOfAnotherKind) {
    add(CDDBlock(kBlock));
    add(CDDVariable(kVariable));
    add(*collectionWithMember("value", kVariable));
    auto* block = &kBlock;
    auto* variable = &kVariable;
    auto* collection = &kCollection;

    struct Case {
        const char* what;
        std::function<CDDObject*()> lookUp;
        bool found;
    };
    const Case cases[] = {
        {"stored block", [&] { return service().getBlock(0, block); }, true},
        {"variable asked as block", [&] { return service().getBlock(0, variable); }, false},
        {"absent block", [&] { return service().getBlock(0, &kCommand); }, false},
        {"null block definition", [&] { return service().getBlock(0, nullptr); }, false},
        {"stored collection", [&] { return service().getCollection(0, collection); }, true},
        {"block asked as collection", [&] { return service().getCollection(0, block); }, false},
    };
    // The unique_ptr deletes whatever the look-up returned; null results are allowed.
    for (const Case& c : cases) {
        std::unique_ptr<CDDObject> object(c.lookUp());
        EXPECT_EQ(object != nullptr, c.found) << c.what;
    }

    // With look-ups set to missing, objects that are stored are answered with null too.
    host.objects().setLookupsMissing(true);
    std::unique_ptr<CDDCollection> fromHost(service().getCollection(0, collection));
    EXPECT_EQ(fromHost, nullptr);
    std::unique_ptr<CDDObject> block2(service().getBlock(0, block));
    EXPECT_EQ(block2, nullptr);
}

// The member is found by its exact name, so "Value" misses "value". Its definition is then looked
// up in the store, so a member that points to an object never stored gives null.
TEST_F(ObjectServiceTest, CollectionMemberIsTheStoredObjectTheNamedMemberRefersTo) {
    add(CDDVariable(kVariable));
    auto collection = collectionWithMember("value", kVariable);
    auto dangling = collectionWithMember("tag", kOtherVariable);  // refers to an object never stored
    auto memberless = std::make_unique<CDDCollection>(kCollection);

    struct Case {
        const char* what;
        CDDCollection* collection;
        const char* member;
        // 0 can stand for null because no stored object has ID 0.
        DDLong expectedId;  // 0: null
    };
    const Case cases[] = {
        {"known member", collection.get(), "value", 12},
        {"unknown member", collection.get(), "Value", 0},
        {"member of an absent object", dangling.get(), "tag", 0},
        {"null collection", nullptr, "value", 0},
        {"collection without members", memberless.get(), "value", 0},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CDDObject> member(service().getCollectionMember(0, c.collection, c.member));
        // A null result counts as ID 0, which matches the cases that expect null.
        EXPECT_EQ(member ? member->getcDefinition()->getID() : 0, c.expectedId) << c.what;
    }

    host.objects().setLookupsMissing(true);
    EXPECT_EQ(std::unique_ptr<CDDObject>(service().getCollectionMember(0, collection.get(), "value")), nullptr);
}

// A refused add answers with a nonzero code and stores nothing. A null object is refused even
// after refusal is switched off.
TEST_F(ObjectServiceTest, RefusingHostKeepsNothing) {
    host.objects().setRefuseAdds(true);
    CDDVariable variable(kVariable);
    EXPECT_NE(service().AddObject(&variable), 0);
    EXPECT_EQ(host.objects().size(), 0u);

    host.objects().setRefuseAdds(false);
    EXPECT_NE(service().AddObject(nullptr), 0);
    EXPECT_EQ(host.objects().size(), 0u);
}

// Adding ID 13 a second time replaces what is stored under it but keeps its first place, so there
// are 2 objects and not 3, and 13 still comes before 25.
TEST_F(ObjectServiceTest, KeepsArrivalOrderAndReplacesAnObjectOfAKnownId) {
    add(CDDVariable(kOtherVariable));
    add(CDDBlock(kBlock));
    CDDVariable relabelled(kOtherVariable);
    relabelled.putLabel("second");
    add(relabelled);

    const auto order = host.objects().inArrivalOrder();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0]->getcDefinition()->getID(), 13);
    EXPECT_EQ(order[1]->getcDefinition()->getID(), 25);
    EXPECT_EQ(dynamic_cast<const CDDVariable*>(order[0])->getLabel().str(), "second");
    EXPECT_EQ(host.objects().idOf("phys_tag_desc"), 13);
    // An unknown name gives ID 0.
    EXPECT_EQ(host.objects().idOf("unknown"), 0);
}

// Each definition set is recorded as the IDs of its definitions in insertion order. An empty set
// gives an empty list, or size 0, and shows as "[]".
TEST_F(ObjectServiceTest, RecordsTheDefinitionSetsHandedOver) {
    CDDDefinitionSet set;
    set.Insert(&kVariable);
    set.Insert(&kOtherVariable);
    // The transaction has number 0 and refers to command 20; both are recorded with the request
    // and reply sets.
    CDDTransactionRef transaction(0, &kCommand);
    CDDDefinitionSet empty;

    service().putRequestDefinitions(&transaction, &set);
    service().putReplyDefinitions(&transaction, &empty);
    service().putVariableDefinitions(&kVariable, &empty);

    const MemoryObjectStore& objects = host.objects();
    ASSERT_EQ(objects.requestSets.size(), 1u);
    EXPECT_EQ(objects.requestSets[0].command, 20);
    EXPECT_EQ(objects.requestSets[0].transaction, 0);
    EXPECT_EQ(objects.requestSets[0].variables, (std::vector<DDLong>{12, 13}));
    ASSERT_EQ(objects.replySets.size(), 1u);
    EXPECT_TRUE(objects.replySets[0].variables.empty());
    ASSERT_EQ(objects.variableSets.size(), 1u);
    EXPECT_EQ(objects.variableSets[0].variable, 12);
    EXPECT_EQ(objects.variableSets[0].size, 0);
    EXPECT_EQ(host.log().compactOf({"putRequestDefinitions", "putReplyDefinitions", "putVariableDefinitions"}),
              (std::vector<std::string>{"putRequestDefinitions(20 read_phys_software_rev_numeric, 0, [12 13])",
                                        "putReplyDefinitions(20 read_phys_software_rev_numeric, 0, [])",
                                        "putVariableDefinitions(12 phys_software_rev_numeric, [])"}));
}

// Once per-fetch proxies are on, every fetch makes a new service numbered in fetch order, and each
// call is tagged "#n" with the proxy that made it. The log is cleared first so that the two
// default fetches made before drop out.
TEST(ObjectServiceFetch, OneSharedServiceByDefaultAndAFreshProxyPerFetchOnRequest) {
    MemoryHost host;
    EXPECT_EQ(host.getObjectService(), host.getObjectService());

    host.log().clear();
    host.setServicePerFetch(true);
    IDDObjectService* first = host.getObjectService();
    IDDObjectService* second = host.getObjectService();
    ASSERT_NE(first, second);
    CDDBlock block(kBlock);
    first->AddObject(&block);
    std::unique_ptr<CDDBlock> found(second->getBlock(3, &kBlock));

    // The block added through proxy #1 is found through proxy #2.
    EXPECT_NE(found, nullptr) << "proxies share one store";
    EXPECT_EQ(host.log().compact(), (std::vector<std::string>{"getObjectService#1", "getObjectService#2",
                                                              "AddObject#1(25 physical_block)", "getBlock#2(25)"}));
}

// setUnavailable makes that single fetch answer null and log " -> null"; calling it with false
// brings the service back. Each case uses a host of its own, so the log holds just the one fetch.
TEST(HostServices, AnUnavailableServiceIsAnsweredWithNull) {
    struct Case {
        HostService service;
        const char* operation;
        std::function<bool(MemoryHost&)> answered;
    };
    const Case cases[] = {
        {HostService::OBJECT_SERVICE, "getObjectService",
         [](MemoryHost& h) { return h.getObjectService() != nullptr; }},
        {HostService::ERROR_REPORTER, "getErrorReporter",
         [](MemoryHost& h) { return h.getErrorReporter() != nullptr; }},
        {HostService::METHOD_CONTEXT, "CreateMethodContext",
         [](MemoryHost& h) { return std::unique_ptr<IDDMethodContext>(h.CreateMethodContext(0)) != nullptr; }},
    };
    for (const Case& c : cases) {
        MemoryHost host;
        host.setUnavailable(c.service);
        EXPECT_FALSE(c.answered(host)) << c.operation;
        EXPECT_EQ(host.log().compact(HostCallLog::Results::SHOW),
                  std::vector<std::string>{std::string(c.operation) + " -> null"});
        host.setUnavailable(c.service, false);
        EXPECT_TRUE(c.answered(host)) << c.operation;
    }
}

}  // namespace
