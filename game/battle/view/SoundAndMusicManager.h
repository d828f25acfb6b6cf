#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "game/core/SoundAndMusicSwitch.h"
#include "game/core/TimerDelegate.h"

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace Timer_NS {
class Timer;
}

// Every sound of the game: music by kind, effects by file name (played from
// "soundAndMusic/"), the sound and music switches kept in the settings store, a cap on how
// often one effect may start within a second, delayed effects, and the preload of effects on
// a worker thread at start-up.
class SoundAndMusicManager : public engine::Ref,
                             public Timer_NS::TimerDelegate,
                             public SoundAndMusicSwitch {
public:
    enum MusicType { kMusicNone = -1, kMusicInGame = 0, kMusicMap = 1 };

    using SoundAndMusicSwitch::kMusicKey;
    using SoundAndMusicSwitch::kSoundKey;
    static constexpr const char* kLimitsFile = "soundAndMusic/soundAndMusic.plist";
    static constexpr const char* kFolder = "soundAndMusic/";
    static constexpr int kDefaultLimit = 10;

    static SoundAndMusicManager* getInstance();
    static void destroyInstance();

    void playMusic(int kind);
    void stopMusic();
    // The audio engine's sound id, or -1 when nothing was played.
    int playEffect(const std::string& name, bool loop = false);
    void playEffectWithDelay(const std::string& name, float delay);

    void openSound() override;
    void closeSound() override;
    void openMusic() override;
    void closeMusic() override;
    bool getIsSoundOpen() const { return _isSoundOpen; }
    bool getIsMusicOpen() const { return _isMusicOpen; }
    void saveSetting();

    // Preloads the effects on a worker thread, in list order and unchanged, then calls the
    // completion on the main thread at the start of a later frame. Returns at once.
    void preloadSounds(const std::vector<std::string>& names, std::function<void()> completion);

    int getMusicType() const { return _musicType; }
    // The cap of one effect: it may start limit + 1 times within one counting second.
    int getPlayLimit(const std::string& name) const;

    void onTimerFinish(Timer_NS::Timer* timer) override;

protected:
    ~SoundAndMusicManager() override;

private:
    SoundAndMusicManager();
    void readLimits();
    // The switch, its volume and the stored setting together.
    void switchSound(bool open);
    void switchMusic(bool open);
    void resetCounts();

    bool _isSoundOpen = true;
    bool _isMusicOpen = true;
    int _musicType = kMusicNone;
    std::map<std::string, int> _limits;
    std::map<std::string, int> _counts;
    std::map<Timer_NS::Timer*, std::pair<engine::RefPtr<Timer_NS::Timer>, std::string>> _delayed;
    // Joined on destruction: a preload never outlives the manager.
    std::vector<std::thread> _preloads;
};
