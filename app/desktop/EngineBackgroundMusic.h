#pragma once

#include "engine/audio/AudioEngine.h"
#include "game/core/BackgroundMusicControl.h"

// The application's background and foreground reach the engine's music channel through this,
// so the application core itself needs no audio.
class EngineBackgroundMusic : public BackgroundMusicControl {
public:
    void pauseBackgroundMusic() override {
        engine::AudioEngine::getInstance()->pauseBackgroundMusic();
    }
    void resumeBackgroundMusic() override {
        engine::AudioEngine::getInstance()->resumeBackgroundMusic();
    }
};
