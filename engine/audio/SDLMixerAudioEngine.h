#pragma once

#include "engine/audio/AudioEngine.h"

#include <map>
#include <mutex>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// SDL_mixer back end (MP3, OGG, WAV). When no audio device can be opened it stays silent:
// every call does nothing and playEffect answers -1; the log says so once. SDL_mixer cannot
// change pitch, so the pitch is ignored.
class SDLMixerAudioEngine : public AudioEngine {
public:
    SDLMixerAudioEngine();
    ~SDLMixerAudioEngine() override;

    bool isSilent() const { return !_open; }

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

private:
    Mix_Chunk* chunkFor(const std::string& name);
    _Mix_Music* musicFor(const std::string& name);
    int channelOf(int id) const;

    bool _open = false;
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
