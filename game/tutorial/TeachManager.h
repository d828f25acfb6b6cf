#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/TeachGate.h"
#include "game/core/EventObserver.h"
#include "game/core/ProcessDelegate.h"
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

class BattleStateChangeEvent;
class EnterMainSceneEvent;
class TeachBoardSpace;
class TeachProcess;
class TeachTextBoard;

// The tutorial: starts the lessons of the level map and of a level's battle when their rows
// exist and the level is not won, gives the lesson's item, and holds the two gates, the one the
// battle controls ask and the one every widget asks (once handed to the event dispatcher), with
// the register of named widgets and the fingers. While no lesson runs every touch, action and click
// is allowed.
class TeachManager : public engine::Ref,
                     public engine::TeachGate,
                     public Event_NS::EventObserver,
                     public Process_NS::ProcessDelegate {
public:
    using WaitingCallback = std::function<void(const std::string& name)>;

    static constexpr int kMapLesson = 1;
    static constexpr int kBattleLesson = 2;

    // What the lessons draw on besides the running scene. Neither is owned: the composition
    // root hands in the screens' and takes them back (an empty set) before they go. Without
    // them the lessons show no text and put their fingers at the window's centre.
    struct Screens {
        TeachTextBoard* textBoard = nullptr;
        TeachBoardSpace* boardSpace = nullptr;
    };

    static TeachManager* getInstance();
    static void destoryInstance();
    // Null when the manager has not been made.
    static TeachManager* getExistingInstance();
    // Whether a lesson runs, without making the manager.
    static bool isLessonRunning();

    bool getIsTeachProcessRunning() const { return _current != nullptr; }
    TeachProcess* getCurrentTeachProcess() const { return _current.get(); }
    // Makes the lesson of this "TutorialList" key current and runs it; false (and nothing
    // changes) when there is no such row.
    bool runTeachProcess(int key);
    // Makes this lesson current and runs it (null changes nothing).
    bool runTeachProcess(engine::RefPtr<TeachProcess> lesson);
    // Ends the current lesson where it stands: its waits, fingers, shade and text go with it.
    void endTeachProcess();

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
    // What the current step waits for, or null.
    engine::TeachWidget* getWaitingWidget() const { return _waitingWidget; }
    const TeachControl* getWaitingControl() const {
        return _waitingControl ? &*_waitingControl : nullptr;
    }
    // True (after calling the waiting callback with the widget's key) when `widget` is the
    // awaited one; the wait is then over.
    bool checkWidget(engine::TeachWidget* widget);

    // The finger: "animation/finger.ExportJson", armature "finger", kept in the arrow list.
    engine::RefPtr<engine::Node> createArrow();
    void removeWidgetArrow();
    void showWidgetArrow(const std::string& name, float rotation, const engine::Vec2& position,
                         bool flip);
    size_t getArrowCount() const { return _arrows.size(); }

    void init(const Screens& screens);
    TeachTextBoard* getTextBoard() const { return _screens.textBoard; }
    // The battle board's grid space while a battle scene is shown, else null.
    TeachBoardSpace* getBoardSpace() const;

    // TeachGate: true when no lesson runs; while one runs only the awaited widget, once.
    bool getTeachEnable(engine::TeachWidget& widget) override;

    // A lesson starts: the item that unlocks on its level is given when the player has none.
    void onProcessRun(Process_NS::Process* process) override;
    void onProcessFinished(Process_NS::Process* process) override;
    void onProcessStoped(Process_NS::Process* process) override;

    // Whether the lesson holds the battle (it paused the game and has not resumed it yet). A
    // lesson that ends or is ended while it holds the battle lets it go on.
    void setIsHoldingBattle(bool holding) { _holdingBattle = holding; }
    bool getIsHoldingBattle() const { return _holdingBattle; }

    void onEnterMainScene(EnterMainSceneEvent* event);
    void onBattleStateChange(BattleStateChangeEvent* event);

    static constexpr const char* kFingerFile = "animation/finger.ExportJson";
    static constexpr const char* kFingerArmature = "finger";

protected:
    TeachManager();
    ~TeachManager() override;

private:
    void clearWaits();
    void releaseBattle();

    engine::RefPtr<TeachProcess> _current;
    std::optional<TeachControl> _waitingControl;
    std::map<std::string, engine::TeachWidget*> _widgets; // Not owned.
    std::vector<engine::RefPtr<engine::Node>> _arrows;
    engine::TeachWidget* _waitingWidget = nullptr;
    WaitingCallback _waitingCallback;
    Screens _screens;
    bool _holdingBattle = false;
};
