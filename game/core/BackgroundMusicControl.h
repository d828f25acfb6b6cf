#pragma once

// Pauses and resumes the looping background music around the app's background time. The
// audio engine implements it; until one is installed nothing is paused.
class BackgroundMusicControl {
public:
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual ~BackgroundMusicControl() = default;
};
