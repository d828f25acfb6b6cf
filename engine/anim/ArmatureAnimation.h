#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Armature;
struct ArmatureMovement;

enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };

// Plays an armature's movements. A movement lasts its frame count / 60 seconds of frame time.
// START is told when a movement begins, COMPLETE when one has shown its last frame and
// ends, LOOP_COMPLETE each time a looping one starts over. A list of movements plays one
// after another: each but the last once, the last by its own loop flag.
class ArmatureAnimation {
public:
    using MovementCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& id)>;

    explicit ArmatureAnimation(Armature& armature) : _armature(armature) {}

    // An unknown name plays nothing (and logs).
    void play(const std::string& name);
    void playWithNames(const std::vector<std::string>& names);
    void stop();
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPlaying() const { return _movement != nullptr && !_paused; }
    bool isPaused() const { return _paused; }
    const std::string& getCurrentMovementID() const { return _currentName; }
    // -1 for an unknown movement.
    float getMovementDuration(const std::string& name) const;

    void setMovementEventCallFunc(MovementCallback callback) { _callback = std::move(callback); }

    // Advances by one frame's time (the armature's per-frame update).
    void update(float delta);

private:
    bool start(const std::string& name);
    void startNextQueued();
    void finishMovement();
    void tell(MovementEventType type, const std::string& name);

    Armature& _armature;
    const ArmatureMovement* _movement = nullptr;
    std::string _currentName;
    std::vector<std::string> _queue;
    double _elapsed = 0.0;
    bool _paused = false;
    MovementCallback _callback;
};

} // namespace engine
