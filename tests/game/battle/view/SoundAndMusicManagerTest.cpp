/*
 * Checks the battle's sound manager against an engine that records calls instead of playing them.
 * The manager is created by the first call of sound() and reads the stored switches at that
 * moment, so a test that wants other settings or play limits puts them in place before that call.
 * The tests then compare return values with what the recording engine and the settings store hold.
 * Timers, preload completion and platform switches take effect while frames run, and the tests run
 * those frames by hand.
 */
#include "game/battle/view/SoundAndMusicManager.h"

#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/WorkerThreadHooks.h"
#include "game/core/NativeBridge.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using engine::RecordingAudioEngine;
using engine::SettingsStore;

namespace {

class SoundAndMusicManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings file is to land in the temporary folder, so the path is set before a test
        // opens the store.
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
        audio = RecordingAudioEngine::install();
    }
    SoundAndMusicManager* sound() { return SoundAndMusicManager::getInstance(); }
    int plays(const std::string& name) const {
        int n = 0;
        for (const auto& played : audio->namesOf("effect")) {
            // The engine records the path with its folder, so the bare name gets the same prefix
            // before the two are compared.
            n += played == "soundAndMusic/" + name ? 1 : 0;
        }
        return n;
    }
    testing_support::TempDir dir;
    RecordingAudioEngine* audio = nullptr;
};

TEST_F(SoundAndMusicManagerTest, FirstStartStoresBothSwitchesOn) {
    EXPECT_FALSE(SettingsStore::getInstance()->hasKey("isSoundOpen"));
    sound();
    SettingsStore::destroyInstance(); // Read back from the file, not from memory.
    EXPECT_TRUE(SettingsStore::getInstance()->hasKey("isSoundOpen"));
    // The default is false here, so true can only come from the stored value.
    EXPECT_TRUE(SettingsStore::getInstance()->getBoolForKey("isSoundOpen", false));
    EXPECT_TRUE(SettingsStore::getInstance()->getBoolForKey("isMusicOpen", false));
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);
}

TEST_F(SoundAndMusicManagerTest, StoredSwitchesSetTheVolumesAtStart) {
    // Written before the first sound(), since the manager takes over the stored switches when it
    // is created.
    SettingsStore::getInstance()->setBoolForKey("isMusicOpen", false);
    SettingsStore::getInstance()->flush();
    EXPECT_FALSE(sound()->getIsMusicOpen());
    EXPECT_TRUE(sound()->getIsSoundOpen());
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);
}

TEST_F(SoundAndMusicManagerTest, SoundOffPlaysNothingAndCountsNothing) {
    sound()->closeSound();
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.0f);
    // Twenty refused calls are more than the eleven starts one second allows, so counting them
    // would leave nothing for the loop below.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(sound()->playEffect("501_fruit_drop.mp3"), -1);
    }
    sound()->openSound();
    // Nothing was counted while off: the full allowance is there at once.
    for (int i = 0; i < 11; ++i) {
        EXPECT_GT(sound()->playEffect("501_fruit_drop.mp3"), 0);
    }
    EXPECT_TRUE(SettingsStore::getInstance()->getBoolForKey("isSoundOpen", false));
}

TEST_F(SoundAndMusicManagerTest, AnEffectStartsAtMostLimitPlusOneTimesPerSecond) {
    // In place before the manager is first used. One effect gets a limit of 2 and another a value
    // that is not a number; 501_fruit_drop.mp3 has no entry.
    engine::FileUtils::getInstance()->addMemoryFile(
        "soundAndMusic/soundAndMusic.plist",
        R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)"
        R"(<key>403_ice_break.mp3</key><integer>2</integer>)"
        R"(<key>bad.mp3</key><string>many</string></dict></plist>)");
    testing_support::LogCapture logs;
    // No frame runs in this loop, so the twelve tries fall in one counting second. Without an
    // entry the limit is 10 and 11 tries start; with a limit of 2, 3 start.
    for (int i = 0; i < 12; ++i) {
        sound()->playEffect("501_fruit_drop.mp3");
        sound()->playEffect("403_ice_break.mp3");
    }
    EXPECT_EQ(plays("501_fruit_drop.mp3"), 11);
    EXPECT_EQ(plays("403_ice_break.mp3"), 3);
    // A limit that is not an integer falls back to the default of 10 and is reported in the log.
    EXPECT_EQ(sound()->getPlayLimit("bad.mp3"), 10);
    EXPECT_TRUE(logs.contains("sound", "bad.mp3"));
    // The counting second ends: the counts start again.
    testing_support::runFor(1.05f);
    EXPECT_GT(sound()->playEffect("403_ice_break.mp3"), 0);
    EXPECT_EQ(plays("403_ice_break.mp3"), 4);
    // The last recorded call is the effect just started. Called with its name alone, it plays
    // without looping, at normal pitch, centred and at full gain.
    auto calls = audio->getCalls();
    EXPECT_FALSE(calls.back().loop);
    EXPECT_FLOAT_EQ(calls.back().pitch, 1.0f);
    EXPECT_FLOAT_EQ(calls.back().pan, 0.0f);
    EXPECT_FLOAT_EQ(calls.back().gain, 1.0f);
}

TEST_F(SoundAndMusicManagerTest, MusicStartsOncePerKindAndStopKeepsTheKind) {
    // The first call starts the music and the second finds the same kind. After the stop the kind
    // is still remembered, so the third call starts nothing either; changing to the map music
    // does.
    sound()->playMusic(SoundAndMusicManager::kMusicInGame);
    sound()->playMusic(SoundAndMusicManager::kMusicInGame);
    sound()->stopMusic();
    sound()->playMusic(SoundAndMusicManager::kMusicInGame);
    sound()->playMusic(SoundAndMusicManager::kMusicMap);
    sound()->playMusic(7);
    EXPECT_EQ(audio->namesOf("music"),
              (std::vector<std::string>{"soundAndMusic/602_bgm_ingame.mp3",
                                        "soundAndMusic/601_bgm_scene.mp3"}));
    EXPECT_TRUE(audio->getCalls()[0].loop);
    // An unknown kind starts no file but is still remembered, so the in-game music further down
    // counts as a change and adds a third entry.
    EXPECT_EQ(sound()->getMusicType(), 7);
    // Music plays while switched off: the switch works through the volume.
    sound()->closeMusic();
    sound()->playMusic(SoundAndMusicManager::kMusicInGame);
    EXPECT_EQ(audio->namesOf("music").size(), 3u);
}

TEST_F(SoundAndMusicManagerTest, DelayedEffectPlaysWhenItsTimerEnds) {
    sound()->playEffectWithDelay("204_line_blast.mp3", 0.5f);
    // 0.45 s is short of the 0.5 s delay and 0.55 s is past it; the further second shows that the
    // timer does not repeat.
    testing_support::runFor(0.45f);
    EXPECT_EQ(plays("204_line_blast.mp3"), 0);
    testing_support::runFor(0.1f);
    EXPECT_EQ(plays("204_line_blast.mp3"), 1);
    testing_support::runFor(1.0f);
    EXPECT_EQ(plays("204_line_blast.mp3"), 1);
}

TEST_F(SoundAndMusicManagerTest, PreloadRunsOnAWorkerAndCompletesOnALaterFrame) {
    bool done = false;
    std::thread::id completedOn;
    // Written by the exit hook on the worker, hence atomic. The completion flag is a plain bool
    // because its callback runs on the main thread.
    std::atomic<bool> workerLeft{false};
    std::atomic<bool> leftOnAnotherThread{false};
    std::thread::id mainThread = std::this_thread::get_id();
    engine::WorkerThreadHooks::setExitHook([&] {
        leftOnAnotherThread = std::this_thread::get_id() != mainThread;
        workerLeft = true;
    });
    sound()->preloadSounds({"soundAndMusic/a.mp3", "b.mp3"}, [&] {
        done = true;
        completedOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(done);
    // The worker needs real time and the completion needs a frame, so each turn gives both, up to
    // 2000 turns.
    for (int i = 0; i < 2000 && !done; ++i) {
        testing_support::runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    // Names reach the engine as given, without a folder being added.
    EXPECT_EQ(audio->namesOf("preloadEffect"),
              (std::vector<std::string>{"soundAndMusic/a.mp3", "b.mp3"}));
    SoundAndMusicManager::destroyInstance(); // Joins the worker.
    EXPECT_TRUE(workerLeft);
    EXPECT_TRUE(leftOnAnotherThread);
    // The hook refers to locals of this test, so it is removed before they go out of scope.
    engine::WorkerThreadHooks::setExitHook(nullptr);
}

TEST_F(SoundAndMusicManagerTest, GoingAwayWaitsForAPreloadInFlight) {
    // A long list makes it likely that loading is still going on when the manager is destroyed.
    // The full count of 200 shows that the list is finished and not cut short.
    sound()->preloadSounds(std::vector<std::string>(200, "x.mp3"), [] {});
    SoundAndMusicManager::destroyInstance();
    EXPECT_EQ(audio->namesOf("preloadEffect").size(), 200u);
}

TEST_F(SoundAndMusicManagerTest, ThePlatformSwitchClosesMusicThenSound) {
    // The manager has to exist here, so that the switch reaches it and not just the settings.
    sound();
    NativeBridge::onSoundAndMusicOpened(false);
    EXPECT_TRUE(sound()->getIsSoundOpen());
    testing_support::runFrames(1);
    EXPECT_FALSE(sound()->getIsMusicOpen());
    EXPECT_FALSE(sound()->getIsSoundOpen());
    // Read with a default of true, so false proves that the switch was stored.
    EXPECT_FALSE(SettingsStore::getInstance()->getBoolForKey("isMusicOpen", true));
    NativeBridge::onSoundAndMusicOpened(true);
    testing_support::runFrames(1);
    EXPECT_TRUE(sound()->getIsSoundOpen());
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
}

// A start-up "sound off" from the platform that comes before the manager is kept in the
// settings, and the manager starts with it; a later "on" before it exists wins over it.
TEST_F(SoundAndMusicManagerTest, ThePlatformSwitchBeforeTheManagerIsKept) {
    SoundAndMusicManager::destroyInstance();
    NativeBridge::onSoundAndMusicOpened(false);
    testing_support::runFrames(1);
    SettingsStore::destroyInstance(); // The switch reached the file, not only memory.
    EXPECT_FALSE(sound()->getIsMusicOpen());
    EXPECT_FALSE(sound()->getIsSoundOpen());
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.0f);
    EXPECT_EQ(sound()->playEffect("501_fruit_drop.mp3", false), -1);

    SoundAndMusicManager::destroyInstance();
    NativeBridge::onSoundAndMusicOpened(false);
    // Both calls wait for the same frame and run in the order made, so off is applied first and on
    // has the last word.
    NativeBridge::onSoundAndMusicOpened(true);
    testing_support::runFrames(1);
    EXPECT_TRUE(sound()->getIsMusicOpen());
    EXPECT_TRUE(sound()->getIsSoundOpen());
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
}

} // namespace
