// The component as a host sees it through its exports.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "support/component.h"

namespace {

std::set<std::string> DynamicSymbols(const char* path) {
    std::set<std::string> names;
    const std::string command = std::string("nm -D --defined-only ") + path;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return names;
    char line[1024];
    while (fgets(line, sizeof line, pipe)) {
        char address[64], kind[8], name[900];
        if (sscanf(line, "%63s %7s %899s", address, kind, name) == 3) names.insert(name);
    }
    pclose(pipe);
    return names;
}

TEST(ExportsTest, ShowsExactlyTheFiveExports) {
    std::set<std::string> exported = DynamicSymbols(LoadedComponent::Path());
    // The version node the export map names is not a function.
    for (auto it = exported.begin(); it != exported.end();) it = it->find('@') == 0 ? exported.erase(it) : ++it;
    const std::set<std::string> expected = {"GetAttributeCalculation", "GetAttributeCalcDataCategory",
                                            "GetInformation", "DllRegisterServer", "DllUnregisterServer"};
    EXPECT_EQ(exported, expected);
}

// An import that may stay missing binds to whatever the host process happens
// to define under that name; the module keeps every such name to itself.
// Versioned imports come from the system libraries; the three unversioned
// hooks belong to the toolchain's start files.
TEST(ExportsTest, LeavesNoOptionalImportForTheHostProcessToFill) {
    const std::set<std::string> toolchainHooks = {"_ITM_deregisterTMCloneTable", "_ITM_registerTMCloneTable",
                                                  "__gmon_start__"};
    std::set<std::string> optionalImports;
    FILE* pipe = popen((std::string("nm -D --undefined-only ") + LoadedComponent::Path()).c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[1024];
    while (fgets(line, sizeof line, pipe)) {
        char kind[8], name[900];
        if (sscanf(line, "%7s %899s", kind, name) != 2) continue;
        const bool weak = std::strcmp(kind, "w") == 0 || std::strcmp(kind, "v") == 0;
        if (weak && !std::strchr(name, '@') && !toolchainHooks.count(name)) optionalImports.insert(name);
    }
    pclose(pipe);
    EXPECT_EQ(optionalImports, std::set<std::string>{});
}

TEST(ExportsTest, DataCategoryTableIsConstantAndMarksOnlyTheTimeoutItem) {
    LoadedComponent component;
    auto get = component.Export<GetAttributeCalcDataCategoryFn>("GetAttributeCalcDataCategory");
    const std::uint16_t* first = nullptr;
    const std::uint16_t* second = nullptr;
    int count = 0;
    get(&first, &count);
    get(&second, &count);
    ASSERT_EQ(count, 1882);
    EXPECT_EQ(first, second);
    for (int id = 0; id < 1881; ++id) EXPECT_EQ(first[id], 0) << id;
    EXPECT_EQ(first[1881], 3);
    get(nullptr, nullptr);  // a careless host gets nothing, and no crash
}

TEST(ExportsTest, EachCallMakesAnIndependentObject) {
    LoadedComponent component;
    std::unique_ptr<IDDAttributeCalculation> first(component.NewCalculation());
    std::unique_ptr<IDDAttributeCalculation> second(component.NewCalculation());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(first->IsReady());
    first.reset();
    EXPECT_TRUE(second->IsReady());
    std::unique_ptr<IDDDeviceInformation> infoA(component.NewInformation());
    std::unique_ptr<IDDDeviceInformation> infoB(component.NewInformation());
    EXPECT_NE(infoA.get(), infoB.get());
    EXPECT_STREQ(infoA->GetModulePath().ptr(), infoB->GetModulePath().ptr());
}

}  // namespace
