#pragma once

#include "engine/audio/AudioEngine.h"

#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A silent back end that keeps a log of what it was asked, so that sound rules can be
// tested. Also the default back end when nothing else is installed.
class RecordingAudioEngine : public AudioEngine {
public:
    struct Call {
        std::string what; // "music", "stopMusic", "pauseMusic", "resumeMusic", "effect", ...
        std::string name;
        bool loop = false;
        float pitch = 1.0f;
        float pan = 0.0f;
        float gain = 1.0f;
    };

    // Installs a fresh recorder as the audio engine and returns it.
    static RecordingAudioEngine* install();

    void preloadBackgroundMusic(const std::string& name) override;
    void playBackgroundMusic(const std::string& name, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return _musicPlaying && !_musicPaused; }
    void setBackgroundMusicVolume(float volume) override { _musicVolume = volume; }
    float getBackgroundMusicVolume() const override { return _musicVolume; }

    int playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override { _effectsVolume = volume; }
    float getEffectsVolume() const override { return _effectsVolume; }
    void preloadEffect(const std::string& name) override;
    void unloadEffect(const std::string& name) override;

    // A copy of the log (thread-safe).
    std::vector<Call> getCalls() const;
    // The names of the calls of one kind, in order.
    std::vector<std::string> namesOf(const std::string& what) const;
    void clear();

private:
    void record(Call call);

    mutable std::mutex _mutex;
    std::vector<Call> _calls;
    std::string _music;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    int _nextEffect = 0;
    bool _musicPlaying = false;
    bool _musicPaused = false;
};

} // namespace engine
