/*
 * Checks how processes are built from data: step names are looked up in a registry that creates
 * the matching step class, and the list of names comes from a vector or from an entry in a plist
 * file. The fixture registers two names before each test and clears the registry afterwards,
 * because it is shared by the whole program. Plist files are supplied as in-memory files, which
 * lets a test replace the content under the same path.
 */
#include "ProcessTestSupport.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "game/core/ProcessStepRegistry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace process_testing;
using engine::ValueVector;
using engine::Variant;
using Process_NS::Process;
using testing_support::LogCapture;

namespace {

using LogoStep = PassStep<1>;
using LoadStep = PassStep<2>;

// Callers pass only the key and value pairs; this adds the XML header and the root dictionary.
std::string definitions(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + entries +
           "</dict></plist>";
}

class ProcessDefinitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_trace.clear();
        registerProcessStep<LogoStep>("showLogo");
        registerProcessStep<LoadStep>("loadData");
    }
    void TearDown() override { clearProcessStepRegistry(); }
    engine::PoolScope pool;
};

TEST_F(ProcessDefinitionTest, RegistryCreatesStepsByNameForTheProcess) {
    auto process = Process::create("p");
    auto step = createProcessStepWithProcess("loadData", process);
    ASSERT_NE(step, nullptr);
    // typeid on the dereferenced pointer gives the dynamic class, so this proves which class was
    // created and not just that a step exists.
    EXPECT_EQ(typeid(*step), typeid(LoadStep));
    EXPECT_EQ(step->getProcess(), process.get());
    EXPECT_EQ(createProcessStepWithProcess("enterFight", process), nullptr);
    // Calling initMap late must not wipe what is already registered. The names come back sorted,
    // since "showLogo" was registered first.
    initMap();
    EXPECT_EQ(getRegisteredProcessStepNames(), (std::vector<std::string>{"loadData", "showLogo"}))
        << "initMap after registrations keeps them";
}

TEST_F(ProcessDefinitionTest, UnknownNamesAndNonStringsAreSkippedKeepingIndexesConsecutive) {
    LogCapture logs;
    // Two of the four entries are unusable: an unregistered name and a number. Each is skipped
    // with its own log line.
    ValueVector names{Variant("showLogo"), Variant("notRegistered"), Variant(5),
                      Variant("loadData")};
    auto process = Process::createProcessByProcessSteps("launch", names);
    ASSERT_EQ(process->getStepCount(), 2u);
    EXPECT_EQ(process->getProcessName(), "launch");
    EXPECT_EQ(typeid(*process->getStepByIndex(0)), typeid(LogoStep));
    EXPECT_EQ(typeid(*process->getStepByIndex(1)), typeid(LoadStep));
    // "loadData" stands fourth in the list but gets index 1; a gap would break moving from step to
    // step by index.
    EXPECT_EQ(process->getStepByIndex(1)->getStepIndex(), 1u);
    EXPECT_TRUE(logs.contains("process", "\"notRegistered\""));
    EXPECT_TRUE(logs.contains("process", "step 5 is not a name"));
    process->run();
    testing_support::runFrames(3);
    EXPECT_EQ(g_trace, "s1@1 s2@2");
}

TEST_F(ProcessDefinitionTest, DefinitionFileIsReadAfreshAndMissingEntriesGiveNull) {
    auto* files = engine::FileUtils::getInstance();
    files->addMemoryFile("config/Processes.plist",
                         definitions("<key>GameProcess</key><array><string>loadData</string>"
                                     "</array><key>Broken</key><string>loadData</string>"));
    auto first = Process::createProcessByPlistFile("GameProcess", "config/Processes.plist");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getStepCount(), 1u);

    // Same path, new content: a result of one step instead of two would mean that the first
    // reading had been cached.
    files->addMemoryFile("config/Processes.plist",
                         definitions("<key>GameProcess</key><array><string>showLogo</string>"
                                     "<string>loadData</string></array>"));
    auto second = Process::createProcessByPlistFile("GameProcess", "config/Processes.plist");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getStepCount(), 2u) << "no cached copy of the file";

    LogCapture logs;
    EXPECT_EQ(Process::createProcessByPlistFile("Missing", "config/Processes.plist"), nullptr);
    EXPECT_TRUE(logs.contains("process", "\"Missing\""));
    // The key exists this time, but its value is a string and not an array, so no process is made.
    files->addMemoryFile("config/Processes.plist",
                         definitions("<key>Broken</key><string>loadData</string>"));
    EXPECT_EQ(Process::createProcessByPlistFile("Broken", "config/Processes.plist"), nullptr);
    EXPECT_EQ(Process::createProcessByPlistFile("GameProcess", "config/none.plist"), nullptr);
    // The XML breaks off in the middle of a key, and a file that cannot be parsed must also give
    // null.
    files->addMemoryFile("config/bad.plist", "<plist><dict><key>GameProcess");
    EXPECT_EQ(Process::createProcessByPlistFile("GameProcess", "config/bad.plist"), nullptr);
}

} // namespace
