#pragma once

// The sound and music switches as the Java side may flip them. The sound manager implements
// it (each switch sets the volume and stores the setting).
class SoundAndMusicSwitch {
public:
    virtual void openMusic() = 0;
    virtual void openSound() = 0;
    virtual void closeMusic() = 0;
    virtual void closeSound() = 0;
    virtual ~SoundAndMusicSwitch() = default;
};
