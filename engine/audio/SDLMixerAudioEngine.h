#pragma once

#include "engine/audio/AudioEngine.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class PeakLimiter;

// SDL_mixer back end (MP3, OGG, WAV). The device opens on a worker, since opening can take
// a tenth of a second (longer when no device answers) and the first frame should not wait for
// it; the result comes back through the main-thread queue. Until then effects are not played,
// and the music asked for is started once the device is open. When no audio device can be
// opened it stays silent: every call does nothing and playEffect answers -1; the log says so
// once. SDL_mixer cannot change pitch, so the pitch is ignored.
class SDLMixerAudioEngine : public AudioEngine {
public:
    SDLMixerAudioEngine();
    ~SDLMixerAudioEngine() override;

    bool isSilent() const { return !_open; }
    // True until the worker has tried the device and the main thread has heard of it.
    bool isOpening() const { return _opening; }

    void preloadBackgroundMusic(const std::string& name) override;
    void playBackgroundMusic(const std::string& name, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return _musicVolume; }

    int playEffect(const std::string& name, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return _effectsVolume; }
    void preloadEffect(const std::string& name) override;
    void unloadEffect(const std::string& name) override;
    void endWithProcess() override;

private:
    Mix_Chunk* chunkFor(const std::string& name);
    _Mix_Music* musicFor(const std::string& name);
    int channelOf(int id) const;

    void openDevice();
    void installLimiter();
    void onDeviceOpened(bool opened);
    void freeSounds();

    std::atomic<bool> _open{false};
    bool _opening = true;
    std::atomic<bool> _deviceOpened{false};
    // Set by the opener; read by the destructor after joining it.
    bool _subsystemUp = false;
    bool _endingWithProcess = false;
    std::thread _opener;
    // Touched by the audio thread only once installed; goes after the device closes.
    std::unique_ptr<PeakLimiter> _limiter;
    std::thread::id _mainThread = std::this_thread::get_id();
    // Workers that preload wait for the opener; the main thread never does.
    std::mutex _openedMutex;
    std::condition_variable _openedSignal;
    bool _openerDone = false;
    // Closures posted by the opener check this, since the engine may go before they run.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // The music asked for while the device was opening.
    struct PendingMusic {
        std::string name;
        bool loop = false;
        bool paused = false;
    };
    std::optional<PendingMusic> _pendingMusic;
    std::mutex _chunksMutex; // Effects are preloaded from workers.
    std::map<std::string, Mix_Chunk*> _chunks;
    std::map<std::string, _Mix_Music*> _music;
    std::map<int, int> _channelOfEffect;
    std::map<int, float> _gainOfChannel;
    int _nextEffect = 0;
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
};

} // namespace engine
