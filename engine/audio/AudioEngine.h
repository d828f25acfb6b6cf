#pragma once

#include <memory>
#include <string>

namespace engine {

// The sound back end: one music channel and any number of effects. Names are resource names
// (looked up through FileUtils). Everything runs on the main thread except preloadEffect,
// which may be called from a worker. Without an installed back end the engine is silent and
// records what it was asked (the recording back end).
class AudioEngine {
public:
    static AudioEngine* getInstance();
    // Installs a back end (main thread, while no worker uses the engine).
    static void setInstance(std::unique_ptr<AudioEngine> engine);
    static void destroyInstance();
    // The same when the program ends right after: the back end may then leave its device to
    // the operating system instead of waiting for it to close (see endWithProcess).
    static void destroyInstanceAtProcessEnd();

    virtual ~AudioEngine() = default;

    // The program is about to end: every sound stops now, and the back end may skip what
    // only matters to a process that goes on.
    virtual void endWithProcess() {}

    virtual void preloadBackgroundMusic(const std::string& name) = 0;
    virtual void playBackgroundMusic(const std::string& name, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    // Volumes from 0 to 1.
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;

    // Returns the effect's id (1 or more), or -1 when nothing plays. Pitch 1 is the sound as
    // recorded, pan -1 left to 1 right, gain 0 to 1 on top of the effects volume.
    virtual int playEffect(const std::string& name, bool loop, float pitch, float pan,
                           float gain) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;
    // Thread-safe: decodes the effect ahead of its first play.
    virtual void preloadEffect(const std::string& name) = 0;
    virtual void unloadEffect(const std::string& name) = 0;
};

} // namespace engine
