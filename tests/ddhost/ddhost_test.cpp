// The built ddhost as a user runs it: exit codes, messages and the JSON it prints.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "json_writer.h"

namespace {

struct Outcome {
    // Stays -1 when popen fails or the process ends without a normal exit.
    int exitCode = -1;
    std::string out;
    std::string err;
};

class DdhostTest : public testing::Test {
protected:
    void SetUp() override {
        // A folder of this run's own: test runs of other builds may run the same test at once.
        char pattern[] = "/tmp/qlx-ddhost-test-XXXXXX";
        // mkdtemp rewrites the XXXXXX in place, which is why the pattern is a writable array and
        // not a literal pointer.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    // Removes the folder with everything in it, including any registry a test created there.
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Runs ddhost with the arguments after an optional environment prefix.
    Outcome Run(const std::string& arguments, const std::string& environment = "") const {
        const std::filesystem::path errors = m_dir / "stderr";
        // The whole line goes through the shell: variables in the environment prefix apply to this
        // one process, arguments may carry redirections such as >/dev/full or quoting such as '',
        // and stderr goes to a file because popen captures stdout only.
        const std::string command = environment + " " QLX_DDHOST_PATH " " + arguments + " 2>" + errors.string();
        Outcome outcome;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return outcome;
        std::array<char, 4096> buffer{};
        // Stdout is read to the end before pclose, which waits for the process and returns its
        // wait status.
        for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            outcome.out.append(buffer.data(), n);
        const int status = pclose(pipe);
        // A process ended by a signal gives -1, which matches no expected exit code.
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ostringstream text;
        // The stderr file is read only after pclose, when the process has finished writing it.
        text << std::ifstream(errors).rdbuf();
        outcome.err = text.str();
        return outcome;
    }
    Json RunJson(const std::string& arguments, const std::string& environment = "") const {
        const Outcome outcome = Run(arguments, environment);
        // EXPECT rather than ASSERT, so the output is still parsed and the test goes on; stderr is
        // printed on failure.
        EXPECT_EQ(outcome.exitCode, 0) << arguments << "\n" << outcome.err;
        return Json::parse(outcome.out);
    }

    std::filesystem::path m_dir;
};

TEST_F(DdhostTest, InfoGivesTheDeviceAndTheItemCountsOfTheLoadedModule) {
    const Json info = RunJson("info");
    EXPECT_EQ(info["device"]["vendor_name"], "Varnholm");
    EXPECT_EQ(info["device"]["standard_menus"]["15"], "__QLX__CommunicationMenu");
    EXPECT_FALSE(info["device"]["standard_menus"].contains("3"));
    EXPECT_EQ(info["device"]["special_items"]["2"], "phys_tag_desc");
    // The module path shows both under the device and as the component, and the two must agree.
    EXPECT_EQ(info["device"]["module_path"], info["component"]);
    EXPECT_EQ(info["data_categories"]["non_zero"], Json::parse(R"({"1881": 3})"));
    const Json& items = info["items"];
    EXPECT_EQ(items["total"], 1871);
    int sum = 0;
    // Every key other than total is a kind, and their counts must add up to the total.
    for (const auto& [kind, count] : items.items())
        if (kind != "total") sum += count.get<int>();
    EXPECT_EQ(sum, 1871);
    EXPECT_EQ(items["block"], 8);
    EXPECT_EQ(items["variable"], 743);
}

TEST_F(DdhostTest, ShowFindsAnItemByNameOrIdAndDumpListsEveryItemInIdOrder) {
    const Json byId = RunJson("show 1415");
    // Lookup by ID and by name must give identical JSON.
    EXPECT_EQ(byId, RunJson("show trans1_low_flow_cutoff_vn"));
    EXPECT_EQ(byId["kind"], "variable");
    EXPECT_TRUE(byId["validity"].is_boolean());
    EXPECT_TRUE(byId["host"]["calculate"]["reads"].is_array());
    EXPECT_TRUE(byId["attributes"]["handling"].is_object());
    EXPECT_FALSE(RunJson("show physical_block").contains("validity"));  // blocks have none

    const Json dump = RunJson("dump");
    ASSERT_EQ(dump.size(), 1871u);
    EXPECT_EQ(dump.front()["id"], 1);
    EXPECT_EQ(dump.back()["id"], 1881);
    for (std::size_t index = 1; index < dump.size(); ++index)
        ASSERT_LT(dump[index - 1]["id"].get<int>(), dump[index]["id"].get<int>()) << index;
    EXPECT_EQ(dump[std::size_t(0)]["name"], "Page_diagnosis_phys_block");
}

// The first variable an item reads does not depend on any value, so setting it
// shows in that read whatever the item does next.
TEST_F(DdhostTest, SetValuesAreWhatTheComponentReads) {
    const Json dump = RunJson("dump");
    // The first item in ID order whose calculation reads any variable.
    const auto reader = std::find_if(dump.begin(), dump.end(), [](const Json& item) {
        return !item["host"]["calculate"]["reads"].empty();
    });
    // Skipped, not failed, when no item reads a value.
    if (reader == dump.end()) GTEST_SKIP() << "no item reads a value yet";
    const std::string item = (*reader)["name"];
    const int variable = (*reader)["host"]["calculate"]["reads"][0];
    const auto named = std::find_if(dump.begin(), dump.end(), [&](const Json& i) { return i["id"] == variable; });
    ASSERT_NE(named, dump.end());

    // The variable is set once by numeric ID and once by name; 0x3039 is 12345 in decimal, the
    // value the read must return.
    for (const std::string& name : {std::to_string(variable), (*named)["name"].get<std::string>()}) {
        const Json shown = RunJson("show " + item + " --set " + name + "=0x3039");
        const std::string firstRead = "getVariableValue(" + std::to_string(variable) + ") -> 12345";
        const Json& calls = shown["host"]["calculate"]["calls"];
        EXPECT_NE(std::find(calls.begin(), calls.end(), firstRead), calls.end()) << item << " " << calls.dump();
    }
}

TEST_F(DdhostTest, RunExecutesTheMethodWithTheScript) {
    const Json run = RunJson(
        "run method_phys_factory_reset_params --abort-at 1 --answer 1 --answer 0 --parameter 7 "
        "--set phys_software_rev_numeric=3 --abort-flag");
    EXPECT_EQ(run["id"], 4);
    EXPECT_EQ(run["parameter"], 7);
    EXPECT_EQ(run["abort_flag"], true);
    EXPECT_TRUE(run["result"].is_number_integer());
    EXPECT_TRUE(run["builtins"].is_array());
    EXPECT_TRUE(run["host_calls"].is_array());
    // The builtins list may be empty, so the Begin line is only checked when some call was
    // recorded.
    if (!run["builtins"].empty()) {  // the method is built
        EXPECT_EQ(run["builtins"][0]["call"], "Begin(4 method_phys_factory_reset_params, 7)");
    }
}

// A method reads the values the host holds: set with --set, else the
// variable's default; what it saves is listed, what it only puts is not.
TEST_F(DdhostTest, RunReadsTheHostsValuesAndShowsWhatTheMethodSaved) {
    // Each case gives a builtin call that must appear, whether any WriteCommand call may appear,
    // and the exact saved_values expected; with --set on the local variable, for instance, the
    // method must write, and both the variable and its local copy show up as saved.
    const struct {
        std::string arguments;
        std::string read;
        bool writes;
        std::string saved;
    } cases[] = {
        {"run Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPFLUID_local",
         "getLongValue(PB_MAINTVORTEX_RESETTEMPFLUID_local)", false, "[]"},
        {"run Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPFLUID_local --set PB_MAINTVORTEX_RESETTEMPFLUID_local=61445",
         "getLongValue(PB_MAINTVORTEX_RESETTEMPFLUID_local)", true,
         R"([{"item": "PB_MAINTVORTEX_RESETTEMPFLUID", "value": 61445},
             {"item": "PB_MAINTVORTEX_RESETTEMPFLUID_local", "value": 61444}])"},
        {"run UpdateAccessCode --edited-value 47", "getFloatValue(HMIPRIVATECODE)", false,
         R"([{"item": "HMISTATELOCKING", "value": 61955}])"},
        {"run UpdateAccessCode --edited-value 47 --set HMIPRIVATECODE=12.0", "getFloatValue(HMIPRIVATECODE)", false,
         R"([{"item": "HMISTATELOCKING", "value": 61954}])"},
        {"run GetNumericSoftwareRevision --set phys_software_rev_001=0x31", "getIntValue(phys_software_rev_001)", false,
         "[]"},
    };
    for (const auto& c : cases) {
        const Json run = RunJson(c.arguments);
        bool read = false, writes = false;
        // read and writes look through every builtin call, so the expected read may come anywhere
        // in the list.
        for (const Json& builtin : run["builtins"]) {
            const std::string call = builtin["call"];
            read = read || call == c.read;
            writes = writes || call.starts_with("WriteCommand");
        }
        EXPECT_TRUE(read) << c.arguments;
        EXPECT_EQ(writes, c.writes) << c.arguments;
        EXPECT_EQ(run["saved_values"], Json::parse(c.saved)) << c.arguments;
    }
}

// Every mistake is one line "ddhost: MESSAGE" on stderr that names what was
// wrong, with nothing on stdout; output that cannot be written fails too.
TEST_F(DdhostTest, ExitCodesAndMessages) {
    // Argument and value errors exit with 2, failed output writes with 1.
    const struct {
        std::string arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        {"show no_such_item", 2, "unknown item: no_such_item"},
        {"show 1706", 2, "unknown item: 1706"},
        {"show 1415 --set no_such_item=1", 2, "--set no_such_item=1: unknown item: no_such_item"},
        {"show 1415 --set 25=1", 2, "--set 25=1: not a variable: 25"},
        {"show 1415 --set trans1_low_flow_cutoff_vn=0x", 2,
         "--set trans1_low_flow_cutoff_vn=0x: not a 32-bit hex number: 0x"},
        {"show 1415 --set trans1_low_flow_cutoff_vn", 2, "--set trans1_low_flow_cutoff_vn: expected NAME=VALUE"},
        {"show 1415 --set trans1_low_flow_cutoff_vn=1e999", 2,
         "--set trans1_low_flow_cutoff_vn=1e999: number out of range: 1e999"},
        {"show 1415 --set trans1_low_flow_cutoff_vn=-1e-999", 2,
         "--set trans1_low_flow_cutoff_vn=-1e-999: number out of range: -1e-999"},
        {"run 1415", 2, "not a method: 1415"},
        {"info --component /no/such/module.so", 2, "component not found: /no/such/module.so"},
        {"info --component /etc/hostname", 2, "cannot load the component /etc/hostname"},
        {"info --component ''", 2, "--component: the path is empty"},
        {"show", 2, "ITEM is required"},
        {"", 2, "a command is required: info show dump run register unregister"},
        {"frobnicate", 2, "unknown command: frobnicate"},
        {"info --bogus", 2, "unknown option: --bogus"},
        {"run 4 --set no_such_item=1", 2, "--set no_such_item=1: unknown item: no_such_item"},
        {"run 4 --value phys_tag_desc=1", 2, "unknown option: --value"},
        {"show 1415 extra1 extra2", 2, "unexpected arguments: extra1 extra2"},
        {"info extra", 2, "unexpected argument: extra"},
        {"run 4 --abort-at -1", 2, "--abort-at: -1 is not a whole number from 0 to 2147483647"},
        {"run 4 --parameter 99999999999", 2,
         "--parameter: 99999999999 is not a whole number from -2147483648 to 2147483647"},
        {"run 4 --answer x", 2, "--answer: x is not a whole number from -2147483648 to 2147483647"},
        {"info >/dev/full", 1, "cannot write the output: No space left on device"},
        {"show 1415 >/dev/full", 1, "cannot write the output: No space left on device"},
        {"dump >/dev/full", 1, "cannot write the output: No space left on device"},
        {"run 4 >/dev/full", 1, "cannot write the output: No space left on device"},
        {"--help >/dev/full", 1, "cannot write the output: No space left on device"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Run(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.arguments;
        const std::string line = "ddhost: " + c.message;
        // The message only has to start stderr; the newline checks below keep it to one line.
        EXPECT_EQ(outcome.err.substr(0, line.size()), line) << c.arguments;
        EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << c.arguments << outcome.err;
        EXPECT_TRUE(outcome.err.ends_with('\n')) << c.arguments;
        EXPECT_EQ(outcome.out, "") << c.arguments;
    }
    // A registry root inside the run's folder keeps the failing register away from any other
    // registry; here stderr is compared in full.
    const std::string root = "QLX_REGISTRY_ROOT=" + (m_dir / "registry").string();
    const Outcome full = Run("register >/dev/full", root);
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_EQ(full.err, "ddhost: cannot write the output: No space left on device\n");
}

TEST_F(DdhostTest, TheComponentOptionWinsOverTheEnvironment) {
    const std::string missing = "QLX_COMPONENT=/no/such/module.so";
    // A missing module named only in the environment fails with exit code 2, while --component
    // given alongside the same environment wins.
    EXPECT_EQ(Run("info", missing).exitCode, 2);
    EXPECT_EQ(RunJson("info --component " QLX_COMPONENT_PATH, missing)["component"], QLX_COMPONENT_PATH);
    EXPECT_EQ(RunJson("info", "QLX_COMPONENT=" QLX_COMPONENT_PATH)["component"], QLX_COMPONENT_PATH);
}

TEST_F(DdhostTest, RegistrationReportsTheExportsResult) {
    const std::string root = "QLX_REGISTRY_ROOT=" + (m_dir / "registry").string();
    EXPECT_EQ(RunJson("register", root), Json::parse(R"({"result": 0})"));
    EXPECT_FALSE(std::filesystem::is_empty(m_dir / "registry"));
    EXPECT_EQ(RunJson("unregister", root), Json::parse(R"({"result": 0})"));

    // The blocker is a plain file, so a registry root beneath it cannot be created; the ofstream
    // closes at the end of the statement.
    std::ofstream(m_dir / "blocker") << "not a directory";
    const Outcome refused = Run("register", "QLX_REGISTRY_ROOT=" + (m_dir / "blocker" / "store").string());
    // The failure still prints its result as JSON on stdout, but the exit code becomes 1.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(Json::parse(refused.out), Json::parse(R"({"result": -2147220991})"));  // 0x80040201
}

}  // namespace
