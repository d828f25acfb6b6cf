/*
 * Checks two audio engines: one that records the calls made to it, and one that plays through SDL,
 * run here on SDL's dummy driver so that no sound hardware is needed. The recorder tests read back
 * the list of calls. The SDL tests write a tone into a temporary folder, pick a driver through the
 * environment before building the engine, then run frames until the device is reported open or
 * failed. The last one runs in a child process and answers through its exit code.
 */
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/audio/SDLMixerAudioEngine.h"
#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;

namespace {

// A short 8-bit mono tone as a WAV file.
void writeTone(const std::string& path) {
    // At 8000 one-byte mono samples a second, 800 samples are a tenth of a second, and the byte
    // rate equals the sample rate.
    const uint32_t rate = 8000, samples = 800;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: 36 more bytes of headers plus 800
    // samples give 836.
    u32(36 + samples);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    out.write("data", 4);
    u32(samples);
    for (uint32_t i = 0; i < samples; ++i) {
        // 8-bit WAV samples are unsigned with silence at 128, so the wave moves between 28 and 228
        // and never wraps.
        out.put(char(128 + 100 * std::sin(i * 0.3)));
    }
}

TEST(RecordingAudioEngineTest, IsTheDefaultAndRecordsWhatItIsAsked) {
    auto* recorder = dynamic_cast<RecordingAudioEngine*>(AudioEngine::getInstance());
    ASSERT_NE(recorder, nullptr);
    recorder->playBackgroundMusic("m.mp3", true);
    EXPECT_TRUE(recorder->isBackgroundMusicPlaying());
    recorder->pauseBackgroundMusic();
    EXPECT_FALSE(recorder->isBackgroundMusicPlaying());
    int a = recorder->playEffect("a.mp3", false, 1.0f, -0.5f, 0.8f);
    int b = recorder->playEffect("b.mp3", true, 1.0f, 0.0f, 1.0f);
    EXPECT_GT(a, 0);
    EXPECT_NE(a, b);
    std::thread worker([&] { recorder->preloadEffect("c.mp3"); });
    worker.join();
    auto calls = recorder->getCalls();
    // Play, pause, two effects and the worker's preload make five, so index 2 is the first effect.
    // The count also needs a recorder that nobody has called before.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_TRUE(calls[0].loop);
    EXPECT_FLOAT_EQ(calls[2].pan, -0.5f);
    EXPECT_FLOAT_EQ(calls[2].gain, 0.8f);
    EXPECT_EQ(recorder->namesOf("effect"), (std::vector<std::string>{"a.mp3", "b.mp3"}));
    EXPECT_EQ(recorder->namesOf("preloadEffect"), (std::vector<std::string>{"c.mp3"}));
}

TEST(RecordingAudioEngineTest, GoesWithTheDirector) {
    RecordingAudioEngine* first = RecordingAudioEngine::install();
    first->playEffect("x", false, 1, 0, 1);
    Director::destroyInstance();
    auto* fresh = dynamic_cast<RecordingAudioEngine*>(AudioEngine::getInstance());
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->getCalls().empty());
}

class SDLMixerAudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeTone(dir.file("tone.wav"));
        FileUtils::getInstance()->setSearchPaths({dir.path()});
    }
    testing_support::TempDir dir;
};

// The device opens on a worker and is reported on a later frame.
void waitUntilOpened(const SDLMixerAudioEngine& audio) {
    for (int i = 0; i < 2000 && audio.isOpening(); ++i) {
        // The outcome is handed over on a frame, so sleeping alone would not end the wait. With at
        // least 1 ms a round, the loop gives up after 2 seconds or more.
        testing_support::runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_FALSE(audio.isOpening());
}

TEST_F(SDLMixerAudioEngineTest, PlaysEffectsThroughTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDLMixerAudioEngine audio;
    // A worker's preload waits for the device instead of being lost.
    std::thread early([&] { audio.preloadEffect("tone.wav"); });
    early.join();
    waitUntilOpened(audio);
    ASSERT_FALSE(audio.isSilent());
    std::thread worker([&] { audio.preloadEffect("tone.wav"); });
    worker.join();
    int id = audio.playEffect("tone.wav", true, 1.0f, 0.3f, 0.5f);
    EXPECT_GT(id, 0);
    audio.setEffectsVolume(0.0f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);
    audio.stopEffect(id);
    testing_support::LogCapture logs;
    EXPECT_EQ(audio.playEffect("missing.wav", false, 1.0f, 0.0f, 1.0f), -1);
    EXPECT_TRUE(logs.contains("audio", "missing.wav"));
    audio.unloadEffect("tone.wav");
}

TEST_F(SDLMixerAudioEngineTest, MusicAskedForWhileTheDeviceOpensStartsOnceItIsOpen) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDLMixerAudioEngine audio;
    // No frame has run, so the main thread has not heard of the device yet.
    ASSERT_TRUE(audio.isOpening());
    // An effect asked for too early is refused with -1, while music is remembered and already
    // counts as playing.
    EXPECT_EQ(audio.playEffect("tone.wav", false, 1.0f, 0.0f, 1.0f), -1);
    audio.playBackgroundMusic("tone.wav", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    waitUntilOpened(audio);
    ASSERT_FALSE(audio.isSilent());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(SDLMixerAudioEngineTest, WithoutADeviceItRunsSilent) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing_support::LogCapture logs;
    SDLMixerAudioEngine audio;
    waitUntilOpened(audio);
    EXPECT_TRUE(audio.isSilent());
    EXPECT_TRUE(logs.contains("audio", "silent"));
    EXPECT_EQ(audio.playEffect("tone.wav", false, 1.0f, 0.0f, 1.0f), -1);
    audio.playBackgroundMusic("tone.wav", true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.preloadEffect("tone.wav");
    // The environment belongs to the whole process, so a working driver is put back for tests that
    // follow.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// At the program's end the device is left open for the operating system to close: the sounds
// stop at once, and the process still ends cleanly while SDL's audio thread runs on.
// In a child process, since the device stays open to the end of the process it is left in.
int endWithTheProcess(const std::string& folder) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto owned = std::make_unique<SDLMixerAudioEngine>();
    // Ownership moves to AudioEngine below, so the plain pointer is taken first; it must not be
    // used once the instance is destroyed.
    SDLMixerAudioEngine* audio = owned.get();
    AudioEngine::setInstance(std::move(owned));
    waitUntilOpened(*audio);
    audio->playBackgroundMusic("tone.wav", true);
    bool played = audio->playEffect("tone.wav", true, 1.0f, 0.0f, 1.0f) > 0 &&
                  audio->isBackgroundMusicPlaying();
    audio->endWithProcess();
    bool stopped = !audio->isBackgroundMusicPlaying();
    AudioEngine::destroyInstanceAtProcessEnd();
    Director::destroyInstance();
    // std::exit does not destroy the fixture, so the child removes its folder by hand.
    std::filesystem::remove_all(folder);
    return played && stopped ? 0 : 3;
}

TEST_F(SDLMixerAudioEngineTest, AtTheProcessEndSoundsStopAndTheDeviceIsLeftToTheSystem) {
    // In this style the child starts the test binary afresh and runs this test up to the exit
    // statement, instead of forking a process that may already have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(endWithTheProcess(dir.path())), ::testing::ExitedWithCode(0), "");
}

} // namespace
