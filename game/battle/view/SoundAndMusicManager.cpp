/*
 * Plays music and sound effects under two stored switches, and limits how often the same effect
 * may sound. Effects are counted by name, and a scheduler callback clears the counts once a
 * second. Delayed effects wait in a map of timers and then take the same path as immediate ones.
 * Preloading runs on worker threads, or on the main thread's queue where no thread can be had. The
 * single instance is created on first use and removed by a shutdown hook of the Director.
 */
#include "game/battle/view/SoundAndMusicManager.h"

#include "engine/base/SingletonRef.h"
#include "engine/base/Threads.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SettingsStore.h"
#include "engine/platform/WorkerThreadHooks.h"
#include "game/core/NativeBridge.h"
#include "game/core/Timer.h"

#include <array>

namespace {
constexpr const char* kTag = "sound";
constexpr const char* kCountKey = "soundAndMusicCounts";
engine::SingletonRef<SoundAndMusicManager> s_manager;

// Music files by kind.
constexpr std::array<const char*, 2> kMusicFiles = {
    "soundAndMusic/602_bgm_ingame.mp3",
    "soundAndMusic/601_bgm_scene.mp3",
};
} // namespace

SoundAndMusicManager* SoundAndMusicManager::getInstance() {
    if (!s_manager.get()) {
        SoundAndMusicManager* manager =
            s_manager.getOrCreate([] { return new SoundAndMusicManager; });
        engine::Director* director = engine::Director::getInstance();
        // The callback keeps a bare pointer to the manager, so destroyInstance unschedules it
        // under the same key and target before it lets the instance go.
        director->getScheduler()->schedule([manager](float) { manager->resetCounts(); }, manager,
                                           1.0f, false, kCountKey);
        // Its once-per-second callback lives on the Director's scheduler; it goes with it.
        director->addShutdownHook([] { SoundAndMusicManager::destroyInstance(); });
    }
    return s_manager.get();
}

void SoundAndMusicManager::destroyInstance() {
    if (SoundAndMusicManager* manager = s_manager.get()) {
        engine::Director::getInstance()->getScheduler()->unschedule(kCountKey, manager);
        s_manager.reset();
    }
}

SoundAndMusicManager::SoundAndMusicManager() {
    auto* settings = engine::SettingsStore::getInstance();
    // Both switches are read before either is applied: openMusic and its siblings end in
    // saveSetting, which writes both keys and would overwrite a stored value not yet read.
    bool musicOpen = settings->getBoolForKey(kMusicKey, true);
    bool soundOpen = settings->getBoolForKey(kSoundKey, true);
    musicOpen ? openMusic() : closeMusic();
    soundOpen ? openSound() : closeSound();
    saveSetting();
    readLimits();
    NativeBridge::setSoundAndMusicSwitch(this);
}

SoundAndMusicManager::~SoundAndMusicManager() {
    NativeBridge::setSoundAndMusicSwitch(nullptr);
    // The timers report to this object, so those still waiting are stopped first.
    for (auto& [raw, entry] : _delayed) {
        entry.first->stop();
    }
    // Destroying a std::thread that can still be joined ends the program, so the destructor waits
    // here for the preloads.
    for (auto& worker : _preloads) {
        worker.join();
    }
}

void SoundAndMusicManager::readLimits() {
    engine::VariantMap limits = engine::FileUtils::getInstance()->getValueMapFromFile(kLimitsFile);
    for (const auto& [name, value] : limits) {
        if (!value.isNumber()) {
            ORCHARD_LOGW(kTag, "play limit of '%s' is not a number; the default applies",
                         name.c_str());
            continue;
        }
        _limits[name] = value.asInt();
    }
}

void SoundAndMusicManager::resetCounts() {
    _counts.clear();
}

int SoundAndMusicManager::getPlayLimit(const std::string& name) const {
    auto found = _limits.find(name);
    return found == _limits.end() ? kDefaultLimit : found->second;
}

void SoundAndMusicManager::playMusic(int kind) {
    // Asking for the current kind again leaves the track running instead of starting it over. A
    // kind outside the table is remembered but starts nothing, and the track before it plays on.
    if (kind == _musicType) {
        return;
    }
    _musicType = kind;
    if (kind >= 0 && kind < int(kMusicFiles.size())) {
        engine::AudioEngine::getInstance()->playBackgroundMusic(kMusicFiles[size_t(kind)], true);
    }
}

void SoundAndMusicManager::stopMusic() {
    engine::AudioEngine::getInstance()->stopBackgroundMusic();
}

int SoundAndMusicManager::playEffect(const std::string& name, bool loop) {
    // A result of -1 means that nothing was played. Calls made while sound is off are not counted.
    if (!_isSoundOpen) {
        return -1;
    }
    auto count = _counts.find(name);
    if (count == _counts.end()) {
        _counts[name] = 1;
    } else if (getPlayLimit(name) < count->second) {
        return -1;
    } else {
        ++count->second;
    }
    return engine::AudioEngine::getInstance()->playEffect(kFolder + name, loop, 1.0f, 0.0f, 1.0f);
}

void SoundAndMusicManager::playEffectWithDelay(const std::string& name, float delay) {
    engine::RefPtr<Timer_NS::Timer> timer = Timer_NS::Timer::create(delay, this);
    // The map keeps the timer alive, and its address is the key by which onTimerFinish finds the
    // name. The entry is made before the start so that it is there when the timer ends. The switch
    // and the limit are checked when the delay is over, not now.
    _delayed[timer.get()] = {timer, name};
    timer->start();
}

void SoundAndMusicManager::onTimerFinish(Timer_NS::Timer* timer) {
    auto found = _delayed.find(timer);
    if (found == _delayed.end()) {
        return;
    }
    // The name is copied out because the erase destroys the entry it lives in.
    std::string name = found->second.second;
    // The timer is still inside its own tick; it keeps itself alive through it.
    _delayed.erase(found);
    playEffect(name, false);
}

void SoundAndMusicManager::openSound() {
    switchSound(true);
}

void SoundAndMusicManager::closeSound() {
    switchSound(false);
}

void SoundAndMusicManager::openMusic() {
    switchMusic(true);
}

void SoundAndMusicManager::closeMusic() {
    switchMusic(false);
}

// The flag refuses new effects, while the volume silences those already playing.
void SoundAndMusicManager::switchSound(bool open) {
    _isSoundOpen = open;
    engine::AudioEngine::getInstance()->setEffectsVolume(open ? 1.0f : 0.0f);
    saveSetting();
}

void SoundAndMusicManager::switchMusic(bool open) {
    _isMusicOpen = open;
    // Music is switched by volume alone: a track keeps running unheard and can be heard again as
    // soon as the switch is opened.
    engine::AudioEngine::getInstance()->setBackgroundMusicVolume(open ? 1.0f : 0.0f);
    saveSetting();
}

void SoundAndMusicManager::saveSetting() {
    auto* settings = engine::SettingsStore::getInstance();
    settings->setBoolForKey(kSoundKey, _isSoundOpen);
    settings->setBoolForKey(kMusicKey, _isMusicOpen);
    if (!settings->flush()) {
        ORCHARD_LOGW(kTag, "the sound and music switches could not be stored");
    }
}

void SoundAndMusicManager::preloadSounds(const std::vector<std::string>& names,
                                         std::function<void()> completion) {
    // Taken here, on the main thread: the worker touches nothing else of the program.
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    engine::MainThreadQueue* queue = &engine::Director::getInstance()->getMainThreadQueue();
    // The names are copied because the work can outlast this call and the caller's list. The
    // completion is posted to the queue rather than called here, so it runs on the main thread; an
    // empty one is left out.
    auto preload = [audio, queue, names, completion = std::move(completion)] {
        for (const auto& name : names) {
            audio->preloadEffect(name);
        }
        if (completion) {
            queue->post(completion);
        }
    };
    std::thread worker;
    // The thread gets a copy of the job, so the original is still whole if the start fails. It is
    // then posted to the main queue, where the loading holds up the main thread and the completion
    // follows as a separate entry.
    if (!engine::kHasThreads || !engine::startThread(
                                    worker,
                                    [preload] {
                                        preload();
                                        engine::WorkerThreadHooks::onWorkerExit();
                                    },
                                    "preloading sounds")) {
        queue->post(std::move(preload));
        return;
    }
    // Workers stay in this list after they finish, until the destructor joins them.
    _preloads.push_back(std::move(worker));
}
