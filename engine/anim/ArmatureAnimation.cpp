/*
 * Plays named movements on an armature, singly or from a queue, and reports their start, loops and
 * end through a callback. Each update adds to the elapsed time, turns it into a frame for the
 * armature to show, and at the end either loops or goes on to the next queued name. Callbacks may
 * start another movement, so state is settled before they run.
 */
#include "engine/anim/ArmatureAnimation.h"

#include "engine/action/Action.h"
#include "engine/anim/Armature.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace engine {

void ArmatureAnimation::play(const std::string& name) {
    _queue.clear();
    start(name);
}

void ArmatureAnimation::playWithNames(const std::vector<std::string>& names) {
    // Stored in reverse, so that taking names from the back plays them in the given order.
    _queue.assign(names.rbegin(), names.rend());
    startNextQueued();
}

void ArmatureAnimation::startNextQueued() {
    while (!_queue.empty()) {
        std::string next = _queue.back();
        _queue.pop_back();
        // Names the armature does not have are passed over until one starts.
        if (start(next)) {
            return;
        }
    }
}

bool ArmatureAnimation::start(const std::string& name) {
    const ArmatureMovement* movement = _armature.getArmatureData()->getMovement(name);
    if (!movement) {
        ORCHARD_LOGW("anim", "armature '%s' has no movement '%s'",
                     _armature.getArmatureName().c_str(), name.c_str());
        // Nothing has changed yet, so a movement already playing goes on.
        return false;
    }
    _movement = movement;
    _currentName = name;
    _elapsed = 0.0;
    _paused = false;
    _armature.showFrame(*movement, 0.0f);
    tell(MovementEventType::START, name);
    return true;
}

void ArmatureAnimation::stop() {
    // The figure keeps the pose it had.
    _movement = nullptr;
    _queue.clear();
}

float ArmatureAnimation::getMovementDuration(const std::string& name) const {
    const ArmatureMovement* movement = _armature.getArmatureData()->getMovement(name);
    // Unknown names give -1, which differs from a movement of zero length.
    return movement ? movement->getDuration() : -1.0f;
}

void ArmatureAnimation::tell(MovementEventType type, const std::string& name) {
    if (_callback) {
        MovementCallback callback = _callback; // The callback may replace itself.
        callback(&_armature, type, name);
    }
}

void ArmatureAnimation::update(float delta) {
    if (!_movement || _paused) {
        return;
    }
    _elapsed += delta;
    double duration = _movement->getDuration();
    bool last = _queue.empty();
    if (_elapsed + FiniteTimeAction::kTimeEpsilon < duration) {
        _armature.showFrame(*_movement, float(_elapsed * ArmatureMovement::kFramesPerSecond));
        return;
    }
    // A looping movement with others queued behind it plays one round and then gives way. One of
    // zero length finishes instead of looping.
    if (_movement->loop && last && duration > 0.0) {
        // Time past the end carries over: 1.02 s into a 1 s loop continues at 0.02. The max covers
        // ending slightly early within the tolerance.
        _elapsed = std::max(0.0, _elapsed - duration);
        _armature.showFrame(*_movement, float(_elapsed * ArmatureMovement::kFramesPerSecond));
        tell(MovementEventType::LOOP_COMPLETE, _currentName);
        return;
    }
    finishMovement();
}

void ArmatureAnimation::finishMovement() {
    const ArmatureMovement* ended = _movement;
    // Copied because a callback that starts a movement overwrites _currentName.
    std::string name = _currentName;
    _armature.showFrame(*ended, float(ended->frameCount));
    // Cleared before the callback, so a non-null value afterwards means that it started something.
    _movement = nullptr;
    // Set aside so that the callback begins with an empty queue of its own.
    std::vector<std::string> queue = std::move(_queue);
    _queue.clear();
    tell(MovementEventType::COMPLETE, name);
    // A callback that started something else has replaced the rest of the list.
    if (_movement == nullptr && !queue.empty()) {
        _queue = std::move(queue);
        startNextQueued();
    }
}

} // namespace engine
