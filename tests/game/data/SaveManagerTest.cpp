/*
 * Exercises saving and loading through real files: targets are registered, written, and read back
 * by the new manager that restart() returns. The tests change a Counter's state before a save and
 * look at its decoded values after a load, so a value that passes has been through the file.
 * Damage is made by writing text directly to the save path; the main file, its .bak backup and its
 * .damaged copies are then compared with what was written. The background tests run frames by
 * hand, because completions reach their delegates during frames.
 */
#include "SaveTestSupport.h"
#include "engine/io/AtomicFileWriter.h"
#include "game/data/Base64Codec.h"
#include "game/data/SaveDataJson.h"

#include <algorithm>
#include <filesystem>

namespace {

using engine::Variant;
using save_test::Counter;
using save_test::counter;
using save_test::RecordingDelegate;
using testing_support::LogCapture;

class SaveManagerTest : public save_test::SaveFixture {
protected:
    // Registers one level whose star the test changes between saves.
    Counter* addLevel(int star) {
        // The local reference ends with this method, but the manager holds one of its own. The raw
        // pointer returned therefore stays valid until the target is replaced or removed, or the
        // manager is destroyed.
        auto level = counter({{"star", Variant(star)}});
        manager()->addSaveDataTarget("Level", 10001, level.get());
        return level.get();
    }
    int savedStar() {
        Counter* level = saved("Level", 10001);
        // -999 marks a row without a target. No test here saves that value, so a missing target
        // cannot pass for a star of 0.
        return level ? level->decoded["star"].asInt() : -999;
    }
};

TEST_F(SaveManagerTest, NoFileMeansNoSaveAndASecondStartFindsTheFirstOnesRows) {
    EXPECT_FALSE(manager()->loadSaveData());
    // The temporary reference dies at the end of this statement; the save below still finds the
    // target because registering it keeps a reference.
    manager()->addSaveDataTarget("Player", 10001, counter({{"energy", Variant(10)}}).get());
    addLevel(0);
    ASSERT_TRUE(manager()->saveAllTargets());

    EXPECT_TRUE(restart()->loadSaveData());
    ASSERT_NE(saved("Player", 10001), nullptr);
    EXPECT_EQ(saved("Player", 10001)->key, 10001);
    EXPECT_EQ(saved("Player", 10001)->decoded, (engine::VariantMap{{"energy", Variant(10)}}));
    EXPECT_EQ(savedStar(), 0);
}

// Numbers do not come back quite as they went in: the double 1718000000.0 returns as an integer,
// the double 2.75 loses its fraction and returns as 2, and the float 3.5f returns as the double
// 3.5. A true flag returns as -1, so code that decodes a flag must test for non-zero and not for
// 1.
TEST_F(SaveManagerTest, ValueKindsSurviveTheRoundTrip) {
    manager()->addSaveDataTarget("Player", 10001,
                                 counter({{"energyTimer", Variant(1718000000.0)},
                                          {"late", Variant(2.75)},
                                          {"duration", Variant(3.5f)},
                                          {"name", Variant("Ann")},
                                          {"flag", Variant(true)}})
                                     .get());
    ASSERT_TRUE(manager()->saveAllTargets());
    ASSERT_TRUE(restart()->loadSaveData());
    EXPECT_EQ(saved("Player", 10001)->decoded,
              (engine::VariantMap{{"energyTimer", Variant(1718000000)},
                                  {"late", Variant(2)},
                                  {"duration", Variant(3.5)},
                                  {"name", Variant("Ann")},
                                  {"flag", Variant(-1)}}));
}

TEST_F(SaveManagerTest, UnknownTablesAndRefusedRowsAreSkipped) {
    // This kind makes a target for key 1 and answers key 9 with an empty reference, which is how a
    // factory refuses a row. Weather gets no kind at all, so one load covers both ways of skipping
    // a row.
    SaveDataTarget::registerSaveDataTargetKind("Buff", [](int key) {
        return key == 1 ? SaveDataTargetRef::of(engine::makeRef<Counter>(key))
                        : SaveDataTargetRef();
    });
    // Saving needs no kind, since the target already exists. The kind matters when a load has to
    // make the target itself.
    manager()->addSaveDataTarget("Weather", 1, counter({{"rain", Variant(1)}}).get());
    manager()->addSaveDataTarget("Buff", 1, counter({{"duration", Variant(1.5f)}}).get());
    manager()->addSaveDataTarget("Buff", 9, counter({{"duration", Variant(2.5f)}}).get());
    addLevel(2);
    ASSERT_TRUE(manager()->saveAllTargets());

    LogCapture log;
    ASSERT_TRUE(restart()->loadSaveData());
    // Kinds are registered through static calls and outlast the manager, as the load after the
    // restart shows, so this one is taken back for the tests that follow.
    SaveDataTarget::unregisterSaveDataTargetKind("Buff");
    EXPECT_EQ(manager()->getSaveDataTarget("Weather", 1), nullptr);
    EXPECT_NE(manager()->getSaveDataTarget("Buff", 1), nullptr);
    EXPECT_EQ(manager()->getSaveDataTarget("Buff", 9), nullptr);
    EXPECT_EQ(savedStar(), 2);
    EXPECT_TRUE(log.contains("save", "\"Weather\" has no target kind"));
}

TEST_F(SaveManagerTest, TargetsRegisteredBeforeTheLoadKeepTheirTable) {
    addLevel(3);
    ASSERT_TRUE(manager()->saveAllTargets());
    SaveManager* fresh = restart();
    // The target is registered between the restart and the load. The saved row with star 3 then
    // neither replaces it nor is decoded into it, so a target that should receive saved values has
    // to be made by the load.
    Counter* early = addLevel(0);
    ASSERT_TRUE(fresh->loadSaveData());
    EXPECT_EQ(fresh->getSaveDataTarget("Level", 10001), early);
    EXPECT_TRUE(early->decoded.empty());
}

TEST_F(SaveManagerTest, RegistrationReplacesOtherTargetsAndKeepsTheSameOne) {
    auto first = counter({});
    auto second = counter({});
    manager()->addSaveDataTarget("Level", 1, first.get());
    // One reference is the local variable's and one the manager's. Registering the same target
    // again must neither add a reference nor release the one held, so the count stays at 2.
    EXPECT_EQ(first->getReferenceCount(), 2u);
    manager()->addSaveDataTarget("Level", 1, first.get());
    EXPECT_EQ(first->getReferenceCount(), 2u);
    manager()->addSaveDataTarget("Level", 1, second.get());
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(manager()->getSaveDataTarget("Level", 1), second.get());

    // The 42 shows what happens to the caller's vector: an unknown table leaves it as it was,
    // while a known table replaces its contents, giving {1} and not {42, 1}.
    std::vector<int> keys = {42};
    manager()->getSaveDataTableKeyIds("Unknown", keys);
    EXPECT_EQ(keys, (std::vector<int>{42}));
    manager()->getSaveDataTableKeyIds("Level", keys);
    EXPECT_EQ(keys, (std::vector<int>{1}));

    manager()->removeSaveDataTarget("Level", 1);
    // The second removal finds no row and must not release the target again; the local reference
    // alone keeps the count at 1.
    manager()->removeSaveDataTarget("Level", 1);
    EXPECT_EQ(second->getReferenceCount(), 1u);
    EXPECT_EQ(manager()->getSaveDataTarget("Level", 1), nullptr);
}

TEST_F(SaveManagerTest, RequestsInQuickSuccessionEndWithTheLatestState) {
    Counter* level = addLevel(0);
    RecordingDelegate delegate;
    for (int star = 1; star <= 30; ++star) {
        level->state["star"] = star;
        // Requests 10, 20 and 30 carry the delegate and the others carry null, so thirty requests
        // lead to three calls.
        manager()->saveAllTargetsInBackground(star % 10 == 0 ? &delegate : nullptr);
    }
    // The third call belongs to request 30, the last one, so its state is on disk before the
    // restart reads the file.
    runFramesUntil([&] { return delegate.calls.size() == 3; });
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"save", "save", "save"}));
    ASSERT_TRUE(restart()->loadSaveData());
    EXPECT_EQ(savedStar(), 30);
}

TEST_F(SaveManagerTest, AnInterruptedWriteLeavesTheEarlierSaveLoadable) {
    Counter* level = addLevel(1);
    ASSERT_TRUE(manager()->saveAllTargets());
    level->state["star"] = 2;
    // A failure before the rename means the new text never takes the place of the file at the save
    // path, which still holds star 1.
    engine::AtomicFileWriter::setFailBeforeRenameForTesting(true);
    // The result is held in a variable so that the static switch is off again before anything is
    // checked.
    bool written = manager()->saveAllTargets();
    engine::AtomicFileWriter::setFailBeforeRenameForTesting(false);
    EXPECT_FALSE(written);

    ASSERT_TRUE(restart()->loadSaveData());
    EXPECT_EQ(savedStar(), 1);
}

TEST_F(SaveManagerTest, ADamagedFileIsKeptAndTheBackupIsRead) {
    Counter* level = addLevel(1);
    ASSERT_TRUE(manager()->saveAllTargets());
    level->state["star"] = 2;
    // The second save leaves star 1 in the backup and star 2 in the main file, so losing the main
    // file costs exactly one save.
    ASSERT_TRUE(manager()->saveAllTargets());
    const std::string damage = "this is no save\n";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(damage, savePath()));

    LogCapture log;
    ASSERT_TRUE(restart()->loadSaveData());
    EXPECT_EQ(savedStar(), 1) << "the backup holds the save before the last one";
    EXPECT_EQ(fileText(savePath() + ".damaged"), damage);
    EXPECT_TRUE(log.contains("save", "does not decode or parse")) << log.joined();

    // Saving again writes a good file and leaves the damaged copy alone.
    saved("Level", 10001)->state["star"] = 3;
    ASSERT_TRUE(manager()->saveAllTargets());
    EXPECT_EQ(fileText(savePath() + ".damaged"), damage);
    ASSERT_TRUE(restart()->loadSaveData());
    EXPECT_EQ(savedStar(), 3);
}

TEST_F(SaveManagerTest, DamagedFilesWithoutABackupMeanANewPlayerButAreNeverLost) {
    struct Case {
        const char* name;
        std::string content;
    };
    // These contents fail while decoding, while parsing, or because the parsed value is no object.
    // In the stray symbol case nine bytes of JSON encode to twelve symbols, and the added Q makes
    // thirteen, a length that no whole number of bytes gives. The last case holds a proper object,
    // but written with the other codec's alphabet.
    const Case cases[] = {
        {"garbage", "%%%%"},
        {"stray symbol", Base64Codec::saveFileCodec().encode(R"({"a":123})") + "Q"},
        {"not json", Base64Codec::saveFileCodec().encode("{\"Level\":")},
        {"not an object", Base64Codec::saveFileCodec().encode("[1]")},
        {"data alphabet", Base64Codec::dataFileCodec().encode(R"({"Level":{}})")},
    };
    for (const auto& c : cases) {
        // With an earlier copy still there, the next one would get another name, as the .damaged2
        // step below shows, and the comparison would read the previous case's text.
        std::filesystem::remove(savePath() + ".damaged");
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(c.content, savePath()));
        LogCapture log;
        EXPECT_FALSE(restart()->loadSaveData()) << c.name;
        EXPECT_EQ(fileText(savePath() + ".damaged"), c.content) << c.name;
        EXPECT_TRUE(log.contains("save", "new player")) << c.name;
    }
    // A second damaged file does not replace the first one's copy.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("second", savePath()));
    restart()->loadSaveData();
    EXPECT_EQ(fileText(savePath() + ".damaged2"), "second");
}

// A save without a version is of version 1; one of a newer version is refused and kept as it
// is: the game plays as a new player and never writes over it (nor over its backup).
TEST_F(SaveManagerTest, TheFormatVersionDecidesWhetherASaveIsRead) {
    struct Case {
        const char* name;
        const char* json;
        bool read;
    };
    // The newer save is well formed and its Level row is like the others, so its refusal rests on
    // the version number. The unknown table Future would not be a reason, since unknown tables are
    // merely skipped.
    const Case cases[] = {
        {"no version", R"({"Level":{"10001":{"star":2}}})", true},
        {"version 1", R"({"version":1,"Level":{"10001":{"star":2}}})", true},
        {"newer", R"({"version":2,"Level":{"10001":{"star":2}},"Future":{"1":{}}})", false},
    };
    for (const auto& c : cases) {
        const std::string content = Base64Codec::saveFileCodec().encode(c.json);
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(content, savePath()));
        // The load must have nothing but the main file to read, and the check that no backup was
        // made needs a start without one.
        std::filesystem::remove(savePath() + ".bak");
        LogCapture log;
        EXPECT_EQ(restart()->loadSaveData(), c.read) << c.name;
        EXPECT_EQ(savedStar(), c.read ? 2 : -999) << c.name;
        if (c.read) {
            continue;
        }
        EXPECT_TRUE(log.contains("save", "version 2, newer than this game reads (1)"))
            << log.joined();
        // The new player's progress stays in memory.
        addLevel(3);
        EXPECT_FALSE(manager()->saveAllTargets());
        EXPECT_FALSE(manager()->saveAllTargets());
        manager()->saveAllTargetsInBackground(nullptr);
        // The background attempt has to be over before the log is counted, or a second message
        // from it could come too late to be noticed.
        manager()->waitForBackgroundWork();
        // Two direct saves and one in the background are refused, and the three together may log a
        // single line.
        EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                                [](const LogCapture::Line& line) {
                                    return line.message.find("saves are not written") !=
                                           std::string::npos;
                                }),
                  1)
            << "said once: " << log.joined();
        EXPECT_EQ(fileText(savePath()), content);
        EXPECT_FALSE(std::filesystem::exists(savePath() + ".bak"));
        EXPECT_FALSE(std::filesystem::exists(savePath() + ".damaged"));
    }
}

// With the main file gone, a backup of a newer version is refused and kept the same way.
TEST_F(SaveManagerTest, ANewerBackupIsRefusedAndKeptToo) {
    const std::string content =
        Base64Codec::saveFileCodec().encode(R"({"version":7,"Level":{"10001":{"star":2}}})");
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(content, savePath() + ".bak"));
    LogCapture log;
    EXPECT_FALSE(restart()->loadSaveData());
    EXPECT_TRUE(log.contains("save", "version 7, newer")) << log.joined();
    addLevel(3);
    EXPECT_FALSE(manager()->saveAllTargets());
    EXPECT_EQ(fileText(savePath() + ".bak"), content);
    // A main file written here would be read in place of the backup at the next start and so hide
    // the newer save.
    EXPECT_FALSE(std::filesystem::exists(savePath()));
}

TEST_F(SaveManagerTest, AMissingFileWithABackupReadsTheBackup) {
    Counter* level = addLevel(1);
    ASSERT_TRUE(manager()->saveAllTargets());
    level->state["star"] = 2;
    ASSERT_TRUE(manager()->saveAllTargets());
    // What remains is the backup made by the second save, which holds star 1.
    std::filesystem::remove(savePath());
    EXPECT_TRUE(restart()->loadSaveData());
    EXPECT_EQ(savedStar(), 1);
}

TEST_F(SaveManagerTest, SavingWithoutLoadingFirstStillKeepsADamagedFile) {
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("%%%%", savePath()));
    addLevel(1);
    // Nothing has read the path before this save, so the save itself must notice that the existing
    // text is unreadable. The text goes to .damaged and not to .bak, because a backup is there to
    // be loaded.
    ASSERT_TRUE(manager()->saveAllTargets());
    EXPECT_EQ(fileText(savePath() + ".damaged"), "%%%%");
    EXPECT_FALSE(std::filesystem::exists(savePath() + ".bak"));
}

TEST_F(SaveManagerTest, BackgroundLoadMakesTargetsOnTheMainThreadAndTellsOnce) {
    addLevel(2);
    ASSERT_TRUE(manager()->saveAllTargets());
    SaveManager* fresh = restart();
    RecordingDelegate delegate;
    fresh->loadSaveDataInBackground(&delegate);
    // No frame has run since the request, so there can be no target yet, even if the file has
    // already been read in the background.
    EXPECT_EQ(fresh->getSaveDataTarget("Level", 10001), nullptr);
    runFramesUntil([&] { return !delegate.calls.empty(); });
    // The extra frames give a wrong second call the chance to show up.
    testing_support::runFrames(3);
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"load:true"}));
    EXPECT_EQ(delegate.thread, std::this_thread::get_id());
    ASSERT_NE(saved("Level", 10001), nullptr);
    EXPECT_EQ(saved("Level", 10001)->decodedOnThread, std::this_thread::get_id());
    EXPECT_EQ(savedStar(), 2);
}

TEST_F(SaveManagerTest, BackgroundLoadWithoutAFileReportsFalse) {
    RecordingDelegate delegate;
    manager()->loadSaveDataInBackground(&delegate);
    runFramesUntil([&] { return !delegate.calls.empty(); });
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"load:false"}));
}

TEST_F(SaveManagerTest, ShutdownWritesEveryRequestAlreadyMade) {
    Counter* level = addLevel(0);
    RecordingDelegate delegate;
    for (int star = 1; star <= 5; ++star) {
        level->state["star"] = star;
        manager()->saveAllTargetsInBackground(&delegate);
    }
    // Destroying the manager finishes the writes already asked for, although their completions are
    // never delivered. The next manager() call makes a new instance, which reads star 5 from the
    // file.
    SaveManager::destroyInstance();
    testing_support::runFrames(3);
    EXPECT_TRUE(delegate.calls.empty()) << "completions of a destroyed manager are dropped";
    ASSERT_TRUE(manager()->loadSaveData());
    EXPECT_EQ(savedStar(), 5);
}

TEST_F(SaveManagerTest, AForgottenDelegateIsNotTold) {
    addLevel(0);
    RecordingDelegate gone;
    RecordingDelegate staying;
    manager()->saveAllTargetsInBackground(&gone);
    manager()->saveAllTargetsInBackground(&staying);
    manager()->forgetDelegate(&gone);
    // The forgotten delegate's request was made first, so its turn has passed once the other one
    // is told; the three frames after that catch a late call.
    runFramesUntil([&] { return !staying.calls.empty(); });
    testing_support::runFrames(3);
    EXPECT_TRUE(gone.calls.empty());
    EXPECT_EQ(staying.calls, (std::vector<std::string>{"save"}));
}

} // namespace
