#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/ui/TeachGate.h"
#include "engine/ui/TeachWidget.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// The tutorial's gate on the widgets and its register of named widgets. This is the part the
// widget layer needs; the lessons (TeachProcess and its steps) come with the tutorial engine.
// Until a lesson runs every widget passes. While the manager exists it is the engine's
// installed TeachGate.
class TeachManager : public engine::Ref, public engine::TeachGate {
public:
    using WaitingCallback = std::function<void(const std::string& name)>;

    static TeachManager* getInstance();
    static void destoryInstance();

    // No lessons are run yet, so none is current.
    bool getIsTeachProcessRunning() const { return false; }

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
    std::map<std::string, engine::TeachWidget*> _widgets; // Not owned.
    std::vector<engine::RefPtr<engine::Node>> _arrows;
    engine::TeachWidget* _waitingWidget = nullptr;
    WaitingCallback _waitingCallback;
};
