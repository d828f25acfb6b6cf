#pragma once

// The sound and music switches as the Java side may flip them. The sound manager implements
// it (each switch sets the volume and stores the setting).
class SoundAndMusicSwitch {
public:
    // Where the switches are stored: the manager reads them when it is made, so a switch
    // flipped before it exists is stored here and takes effect then.
    static constexpr const char* kSoundKey = "isSoundOpen";
    static constexpr const char* kMusicKey = "isMusicOpen";

    virtual void openMusic() = 0;
    virtual void openSound() = 0;
    virtual void closeMusic() = 0;
    virtual void closeSound() = 0;
    virtual ~SoundAndMusicSwitch() = default;
};
