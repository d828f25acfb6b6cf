#include "engine/audio/SDLMixerAudioEngine.h"

#include "engine/audio/PeakLimiter.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Threads.h"
#include "engine/io/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr const char* kTag = "audio";
constexpr int kChannels = 32;
// Where the limiter holds the mix: under -1 dBFS with room for the device's own conversion.
constexpr float kCeilingDb = -1.5f;

// Runs on SDL's audio thread after the mixer has summed the music and every channel.
void limitMix(void* limiter, Uint8* stream, int bytes) {
    static_cast<PeakLimiter*>(limiter)->process(reinterpret_cast<float*>(stream),
                                                std::size_t(bytes) / sizeof(float) / 2);
}

int mixVolume(float volume) {
    // Clamps first, then scales to the mixer's integer range of 0 to 128: 0.5 gives 64, and 1.7
    // gives 128.
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
} // namespace

SDLMixerAudioEngine::SDLMixerAudioEngine() {
    MainThreadQueue* queue = &Director::getInstance()->getMainThreadQueue();
    std::shared_ptr<bool> alive = _alive;
    auto open = [this, queue, alive] {
        openDevice();
        const bool opened = _deviceOpened;
        {
            std::lock_guard<std::mutex> lock(_openedMutex);
            _openerDone = true;
        }
        _openedSignal.notify_all();
        queue->post([this, alive, opened] {
            if (*alive) {
                onDeviceOpened(opened);
            }
        });
    };
    // The browser's audio context belongs to the page's thread; it stays suspended until
    // the player's first touch, which the page answers by resuming it.
    const bool onThread = kHasThreads && startThread(
                                             _opener,
                                             [open] {
                                                 open();
                                                 // SDL keeps per-thread error state; a thread
                                                 // it did not start must free it itself.
                                                 SDL_TLSCleanup();
                                             },
                                             "opening the sound device");
    if (!onThread) {
        open();
    }
}

void SDLMixerAudioEngine::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        ORCHARD_LOGW(kTag, "no audio (%s); the game runs silent", SDL_GetError());
        return;
    }
    // Quitting the subsystem waits for ALSA's hot-plug thread to wake (up to a tenth of a
    // second), so it is left to the destructor, which skips it when the program ends.
    _subsystemUp = true;
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // Mixed in floats, the sum of the music and the effects may pass full scale without
    // wrapping or clipping, and the limiter brings it back under the ceiling.
    if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        ORCHARD_LOGW(kTag, "no audio device (%s); the game runs silent", Mix_GetError());
        Mix_Quit();
        return;
    }
    Mix_AllocateChannels(kChannels);
    installLimiter();
    _deviceOpened = true;
}

void SDLMixerAudioEngine::installLimiter() {
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_F32SYS || channels != 2) {
        ORCHARD_LOGW(kTag, "the mixer is not in stereo floats: the mix is not limited");
        return;
    }
    _limiter = std::make_unique<PeakLimiter>(rate, channels, std::pow(10.0f, kCeilingDb / 20));
    Mix_SetPostMix(limitMix, _limiter.get());
}

void SDLMixerAudioEngine::onDeviceOpened(bool opened) {
    _opening = false;
    _open = opened;
    std::optional<PendingMusic> pending = std::move(_pendingMusic);
    _pendingMusic.reset();
    if (opened && pending) {
        playBackgroundMusic(pending->name, pending->loop);
        if (pending->paused) {
            pauseBackgroundMusic();
        }
    }
}

SDLMixerAudioEngine::~SDLMixerAudioEngine() {
    *_alive = false;
    if (_opener.joinable()) {
        _opener.join();
    }
    if (_limiter) {
        // The device may outlive this object when the process ends with it.
        Mix_SetPostMix(nullptr, nullptr);
    }
    if (_deviceOpened) {
        freeSounds();
    }
    if (_endingWithProcess) {
        return;
    }
    if (_deviceOpened) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (_subsystemUp) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SDLMixerAudioEngine::endWithProcess() {
    stopAllEffects();
    stopBackgroundMusic();
    // Closing the device waits for SDL to play out two more periods of silence, and quitting
    // the subsystem for ALSA's hot-plug thread to wake: together up to a sixth of a second
    // at every exit. The operating system closes the device when the process goes, and the
    // mixer has nothing left to play, so the destructor leaves both to it.
    _endingWithProcess = true;
}

void SDLMixerAudioEngine::freeSounds() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : _chunks) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    _chunks.clear();
    for (auto& [name, music] : _music) {
        if (music) {
            Mix_FreeMusic(music);
        }
    }
    _music.clear();
}

Mix_Chunk* SDLMixerAudioEngine::chunkFor(const std::string& name) {
    // Held through the load as well, so two threads asking for the same name decode it once. The
    // cost is that a play on the main thread can wait for a worker's preload to finish.
    std::lock_guard<std::mutex> lock(_chunksMutex);
    if (auto found = _chunks.find(name); found != _chunks.end()) {
        return found->second;
    }
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!chunk) {
        ORCHARD_LOGW(kTag, "effect '%s' cannot be loaded: %s", name.c_str(),
                     path.empty() ? "not found" : Mix_GetError());
    }
    // A failed load is stored as null too, so a missing effect is looked up and logged once
    // instead of at every play. unloadEffect() drops the entry and allows another try.
    _chunks[name] = chunk;
    return chunk;
}

_Mix_Music* SDLMixerAudioEngine::musicFor(const std::string& name) {
    if (auto found = _music.find(name); found != _music.end()) {
        return found->second;
    }
    std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    Mix_Music* music = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
    if (!music) {
        ORCHARD_LOGW(kTag, "music '%s' cannot be loaded: %s", name.c_str(),
                     path.empty() ? "not found" : Mix_GetError());
    }
    // Failures are cached here as well, and nothing removes music entries before the destructor.
    // There is no lock, so this must stay on the main thread.
    _music[name] = music;
    return music;
}

void SDLMixerAudioEngine::preloadBackgroundMusic(const std::string& name) {
    if (_open) {
        musicFor(name);
    }
}

void SDLMixerAudioEngine::playBackgroundMusic(const std::string& name, bool loop) {
    if (_opening) {
        _pendingMusic = PendingMusic{name, loop, false};
        return;
    }
    if (!_open) {
        return;
    }
    if (Mix_Music* music = musicFor(name)) {
        Mix_VolumeMusic(mixVolume(_musicVolume));
        Mix_PlayMusic(music, loop ? -1 : 1);
    }
}

void SDLMixerAudioEngine::stopBackgroundMusic() {
    _pendingMusic.reset();
    if (_open) {
        Mix_HaltMusic();
    }
}

void SDLMixerAudioEngine::pauseBackgroundMusic() {
    if (_pendingMusic) {
        _pendingMusic->paused = true;
    }
    if (_open) {
        Mix_PauseMusic();
    }
}

void SDLMixerAudioEngine::resumeBackgroundMusic() {
    if (_pendingMusic) {
        _pendingMusic->paused = false;
    }
    if (_open) {
        Mix_ResumeMusic();
    }
}

bool SDLMixerAudioEngine::isBackgroundMusicPlaying() const {
    if (_pendingMusic) {
        return !_pendingMusic->paused;
    }
    return _open && Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SDLMixerAudioEngine::setBackgroundMusicVolume(float volume) {
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (_open) {
        Mix_VolumeMusic(mixVolume(_musicVolume));
    }
}

int SDLMixerAudioEngine::playEffect(const std::string& name, bool loop, float, float pan,
                                    float gain) {
    if (!_open) {
        return -1;
    }
    Mix_Chunk* chunk = chunkFor(name);
    // Channel -1 asks for a free channel; the result is -1 when all are busy, and the new effect
    // is then dropped rather than cutting off another.
    int channel = chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
    if (channel < 0) {
        return -1;
    }
    float p = std::clamp(pan, -1.0f, 1.0f);
    // Only the side away from the pan is lowered: pan 0 gives 255 and 255, pan 0.5 gives 128 left
    // and 255 right, pan -1 gives 255 and 0.
    Mix_SetPanning(channel, uint8_t(std::lround(255 * std::min(1.0f, 1.0f - p))),
                   uint8_t(std::lround(255 * std::min(1.0f, 1.0f + p))));
    // The gain is remembered per channel so that setEffectsVolume() can recompute the product
    // later. With gain 0.5 and effects volume 0.5 the channel gets 0.25, which is 32 of 128.
    _gainOfChannel[channel] = std::clamp(gain, 0.0f, 1.0f);
    Mix_Volume(channel, mixVolume(_gainOfChannel[channel] * _effectsVolume));
    int id = ++_nextEffect;
    // A channel serves one effect at a time: forget whoever played on it before.
    std::erase_if(_channelOfEffect, [channel](const auto& e) { return e.second == channel; });
    _channelOfEffect[id] = channel;
    return id;
}

int SDLMixerAudioEngine::channelOf(int id) const {
    auto found = _channelOfEffect.find(id);
    // Unknown ids give -1, including the -1 of a failed play, so stopping them does nothing. An
    // effect that ended by itself stays mapped until its channel is reused.
    return found == _channelOfEffect.end() ? -1 : found->second;
}

void SDLMixerAudioEngine::stopEffect(int id) {
    int channel = channelOf(id);
    if (_open && channel >= 0) {
        Mix_HaltChannel(channel);
        _channelOfEffect.erase(id);
    }
}

void SDLMixerAudioEngine::stopAllEffects() {
    if (_open) {
        Mix_HaltChannel(-1);
        _channelOfEffect.clear();
    }
}

void SDLMixerAudioEngine::pauseAllEffects() {
    if (_open) {
        Mix_Pause(-1);
    }
}

void SDLMixerAudioEngine::resumeAllEffects() {
    if (_open) {
        Mix_Resume(-1);
    }
}

void SDLMixerAudioEngine::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (!_open) {
        return;
    }
    // Covers each channel that has played so far, idle ones included; an idle channel gets a new
    // gain and volume at its next play.
    for (const auto& [channel, gain] : _gainOfChannel) {
        Mix_Volume(channel, mixVolume(gain * _effectsVolume));
    }
}

void SDLMixerAudioEngine::preloadEffect(const std::string& name) {
    if (std::this_thread::get_id() != _mainThread) {
        std::unique_lock<std::mutex> lock(_openedMutex);
        _openedSignal.wait(lock, [this] { return _openerDone; });
    }
    if (_deviceOpened) {
        chunkFor(name);
    }
}

void SDLMixerAudioEngine::unloadEffect(const std::string& name) {
    // The lock covers the halt, the free and the erase, so no worker can fetch the chunk halfway
    // through.
    std::lock_guard<std::mutex> lock(_chunksMutex);
    auto found = _chunks.find(name);
    if (found == _chunks.end()) {
        return;
    }
    if (found->second) {
        // A chunk must not be freed while a channel plays it.
        for (int channel = 0; channel < kChannels; ++channel) {
            if (Mix_GetChunk(channel) == found->second) {
                Mix_HaltChannel(channel);
            }
        }
        Mix_FreeChunk(found->second);
    }
    _chunks.erase(found);
}

} // namespace engine
