#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/TeachGate.h"
#include "game/tutorial/TeachControl.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
class TeachWidget;
} // namespace engine

// PLACEHOLDER until the tutorial's own issue lands: only the two gates are here, the one the
// battle controls ask and the one every widget asks, with the register of named widgets and
// the finger. No lesson ever runs on its own, so every touch, action and click is allowed; the
// lesson flag can be set by hand (tests) in place of the running lesson process.
// The header names the widget types only by declaration, so the headless battle that asks the
// control gate never sees the screen side.
class TeachManager : public engine::Ref, public engine::TeachGate {
public:
    using WaitingCallback = std::function<void(const std::string& name)>;

    static TeachManager* getInstance();
    static void destoryInstance();
    // Whether a lesson runs, without making the manager.
    static bool isLessonRunning();

    bool getIsTeachProcessRunning() const { return _isTeachProcessRunning; }
    // Placeholder for starting and ending a lesson.
    void setIsTeachProcessRunning(bool running) { _isTeachProcessRunning = running; }

    // The battle's gate. The action the current lesson step waits for (replaces any earlier).
    void setWaitingControl(const engine::Vec2& position1, const engine::Vec2& position2,
                           int controlType);
    // True, and the waiting action is used up, when `control` is the awaited action.
    bool checkControl(const TeachControl& control);
    // Whether a touch at this board position may select a cell now.
    bool checkWaitingControlContainsPoint(const engine::Vec2& position) const;

    // The widgets' gate and register.
    void addTeachWidget(engine::TeachWidget* widget, const std::string& name);
    void removeTeachWidget(engine::TeachWidget* widget);
    engine::TeachWidget* getTeachWidget(const std::string& name) const;

    void setWaitingWidget(const std::string& name, WaitingCallback callback);
    // True (after calling the waiting callback with the widget's key) when `widget` is the
    // awaited one; the wait is then over.
    bool checkWidget(engine::TeachWidget* widget);

    // The finger: "animation/finger.ExportJson", armature "finger", kept in the arrow list.
    engine::RefPtr<engine::Node> createArrow() override;
    void removeWidgetArrow();
    void showWidgetArrow(const std::string& name, float rotation, const engine::Vec2& position,
                         bool flip);
    size_t getArrowCount() const { return _arrows.size(); }

    // TeachGate: true when no lesson runs; while one runs only the awaited widget, once.
    bool getTeachEnable(engine::TeachWidget& widget) override;

    static constexpr const char* kFingerFile = "animation/finger.ExportJson";
    static constexpr const char* kFingerArmature = "finger";

protected:
    TeachManager();
    ~TeachManager() override;

private:
    bool _isTeachProcessRunning = false;
    std::optional<TeachControl> _waitingControl;
    std::map<std::string, engine::TeachWidget*> _widgets; // Not owned.
    std::vector<engine::RefPtr<engine::Node>> _arrows;
    engine::TeachWidget* _waitingWidget = nullptr;
    WaitingCallback _waitingCallback;
};
