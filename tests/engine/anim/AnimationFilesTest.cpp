// Every skeletal animation and particle file under publish/ reads cleanly, and has what the
// code asks of it (armatures and their movements, listed below: a screen that starts playing
// a new movement adds it here).
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/ArmatureFileReader.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/io/FileUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

using namespace engine;

namespace {

// The file is a path below publish/; the armature is the name the store is asked for once that
// file is loaded, and the movements are looked up under it.
struct ArmatureExpectation {
    std::string file;
    std::string armature;
    std::vector<std::string> movements;
};

// Only the store's checks use this list. A file in the animation folder that is not listed here is
// still parsed and checked for warnings.
const std::vector<ArmatureExpectation> kExpected = {
    {"animation/finger.ExportJson", "finger", {"normal", "pointing"}},
    {"animation/1100.ExportJson", "1100", {"normal", "tapped", "hint", "blink", "match"}},
    {"animation/1101.ExportJson", "1101", {"normal", "tapped", "hint", "blink", "match"}},
    {"animation/1102.ExportJson", "1102", {"normal", "tapped", "hint", "blink", "match"}},
    {"animation/1103.ExportJson", "1103", {"normal", "tapped", "hint", "blink", "match"}},
    {"animation/1104.ExportJson", "1104", {"normal", "tapped", "hint", "blink", "match"}},
    {"animation/1105.ExportJson", "1105", {"normal", "tapped", "hint", "blink", "match"}},
    {"animation/1140.ExportJson", "1140", {"normal", "match"}},
    {"animation/1200.ExportJson", "1200", {"normal"}},
    {"animation/bubble.ExportJson",
     "bubble",
     {"lineh_normal", "linev_normal", "lineh_match", "linev_match", "area_normal", "area_match"}},
    {"animation/2120.ExportJson", "2120", {"normal", "move"}},
    {"animation/2140.ExportJson", "2140", {"grow", "normal"}},
    {"animation/2220.ExportJson", "2220", {"grow", "normal", "break"}},
    {"animation/Daoguang.ExportJson", "Daoguang", {"daoguang"}},
    {"animation/hit.ExportJson", "hit", {"line_hit", "special_hit"}},
    {"animation/scoop.ExportJson", "scoop", {"scoop"}},
    {"animation/pineapple.ExportJson", "pineapple", {"pineapple"}},
    {"animation/hand.ExportJson", "hand", {"hand"}},
    {"animation/role.ExportJson", "role", {"normal", "jump"}},
    {"animation/story.ExportJson",
     "story",
     {"act1", "act2", "act3", "act4", "act5", "wait1", "wait2", "wait3", "wait4"}},
};

// Returns names relative to publish/, such as "animation/hand.ExportJson", the form that the
// search path set by the tests resolves. Subfolders are not entered. A missing folder gives an
// empty list, where directory_iterator would throw.
std::vector<std::string> filesIn(const std::string& folder, const std::string& extension) {
    std::vector<std::string> files;
    std::string root = testing_support::sourceDir() + "/publish/";
    if (!std::filesystem::exists(root + folder)) {
        return files;
    }
    for (const auto& entry : std::filesystem::directory_iterator(root + folder)) {
        if (entry.path().extension() == extension) {
            files.push_back(folder + "/" + entry.path().filename().string());
        }
    }
    return files;
}

// Relies on LogLevel being ordered by severity: lines below Warning are accepted, and each line at
// or above it is reported with its own text.
void expectNoWarnings(const testing_support::LogCapture& log) {
    for (const auto& line : log.lines()) {
        EXPECT_LT(line.level, LogLevel::Warning) << line.message;
    }
}

TEST(AnimationFilesTest, EverySkeletalFileReadsCleanlyAndHasTheMovementsTheCodePlays) {
    FileUtils::getInstance()->setSearchPaths({testing_support::sourceDir() + "/publish"});
    for (const std::string& file : filesIn("animation", ".ExportJson")) {
        SCOPED_TRACE(file);
        // A fresh capture for each file, begun before the parse, ties a warning to the file named
        // by the trace.
        testing_support::LogCapture log;
        // The reader is called directly here, without the store. An unreadable file is passed on
        // as empty text, so that the parse can still be called.
        EXPECT_FALSE(ArmatureFileReader::parse(
                         FileUtils::getInstance()->getStringFromFile(file).value_or(""), file)
                         .empty());
        expectNoWarnings(log);
    }
    auto* store = ArmatureDataManager::getInstance();
    for (const ArmatureExpectation& expected : kExpected) {
        SCOPED_TRACE(expected.file);
        // The durations and pictures below are asked of the store, so the file must be loaded
        // first; a failure ends the test before the armature's data is dereferenced.
        ASSERT_TRUE(store->addArmatureFileInfo(expected.file));
        for (const std::string& movement : expected.movements) {
            // A movement needs a length above zero, not just an entry under its name.
            EXPECT_GT(store->getMovementDuration(expected.armature, movement), 0.0f) << movement;
        }
        // Only the presence of each picture file is checked here; nothing is decoded.
        for (const auto& [name, file] : store->getArmatureData(expected.armature)->getPictures()) {
            EXPECT_TRUE(FileUtils::getInstance()->isFileExist(file)) << file;
        }
    }
}

TEST(AnimationFilesTest, EveryParticleFileGivesASystemWithItsPicture) {
    FileUtils::getInstance()->setSearchPaths({testing_support::sourceDir() + "/publish"});
    for (const std::string& file : filesIn("effects", ".plist")) {
        if (file == "effects/effects.plist") {
            continue; // The particle pool's list, not a particle system.
        }
        SCOPED_TRACE(file);
        // Begun before create, so that warnings given while the file is read and its texture
        // loaded are caught too.
        testing_support::LogCapture log;
        RefPtr<ParticleSystem> system = ParticleSystem::create(file);
        // The system must come with a texture and room for at least one particle; without either
        // it could show nothing.
        EXPECT_NE(system->getTexture(), nullptr);
        EXPECT_GT(system->getTotalParticles(), 0);
        expectNoWarnings(log);
    }
}

} // namespace
