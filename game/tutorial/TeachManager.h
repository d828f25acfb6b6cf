#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "game/tutorial/TeachControl.h"

#include <optional>

// PLACEHOLDER until the tutorial's own issue lands: only the gate that the battle controls ask
// is here. No lesson ever runs on its own, so every touch and every action is allowed; the
// lesson flag can be set by hand (tests) in place of the running lesson process that the
// tutorial will bring.
class TeachManager : public engine::Ref {
public:
    static TeachManager* getInstance();
    static void destoryInstance();

    bool getIsTeachProcessRunning() const { return _isTeachProcessRunning; }
    // Placeholder for starting and ending a lesson.
    void setIsTeachProcessRunning(bool running) { _isTeachProcessRunning = running; }

    // The action the current lesson step waits for (replaces any earlier one).
    void setWaitingControl(const engine::Vec2& position1, const engine::Vec2& position2,
                           int controlType);
    // True, and the waiting action is used up, when `control` is the awaited action.
    bool checkControl(const TeachControl& control);
    // Whether a touch at this board position may select a cell now.
    bool checkWaitingControlContainsPoint(const engine::Vec2& position) const;

private:
    TeachManager() = default;

    bool _isTeachProcessRunning = false;
    std::optional<TeachControl> _waitingControl;
};
