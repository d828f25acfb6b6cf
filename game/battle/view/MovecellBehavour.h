#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "game/core/EventObserver.h"

namespace engine {
class EventListenerTouchOneByOne;
class FiniteTimeAction;
class Touch;
} // namespace engine
class ActionSequenceDynamic;
class BattlePauseEvent;
class Grid;
class MoveableCell;
class MovecellBehavourDelegate;

// The view of one movable cell (fruit, special fruit, bug). The model moves at once; the view
// follows through its queue of actions, which play strictly one after another. While the
// queue plays the battle scene keeps the view listed with the battle process, and the view
// tells it when the queue has run empty, or when the view leaves the screen before that.
class MovecellBehavour : public engine::Layer, public Event_NS::EventObserver {
public:
    static constexpr float kExchangeDuration = 0.1f;

    // One leg of a fall, in grid positions.
    struct DropInfo {
        DropInfo(const engine::Vec2& fromPosition, const engine::Vec2& toPosition)
            : from(fromPosition), to(toPosition), straight(toPosition.y - fromPosition.y == -1.0f) {
        }
        engine::Vec2 from;
        engine::Vec2 to;
        bool straight;
    };

    // Times the legs of one fall as a body falling from rest, and the bounce that ends it.
    class CellDropHandler : public engine::Ref {
    public:
        explicit CellDropHandler(MovecellBehavour* view) : _view(view) {}
        void drop(const DropInfo& info);
        void generatedDrop(Grid* generator);
        void runActionSequence();
        float getDropDuration();
        float getFall() const { return _fall; }
        void setFall(float fall) { _fall = fall; }

    private:
        MovecellBehavour* _view; // Back-pointer: the view owns its handler.
        float _fall = 0.0f;
    };

    // The view kind for the cell (fruit, special fruit, bug), or null.
    static engine::RefPtr<MovecellBehavour> create(MoveableCell* cell);

    virtual void initCellSprite() = 0;
    // The landing bounce, when the queue has run empty on stage.
    virtual void onCellDropOverHandle();
    virtual MoveableCell* getCell() const { return _cell.get(); }
    virtual MovecellBehavourDelegate* getDelegate() const { return _delegate; }
    virtual void setDelegate(MovecellBehavourDelegate* delegate) { _delegate = delegate; }

    void runExchangeAction(const engine::Vec2& point);
    CellDropHandler* getDropHandler() const { return _dropHandler.get(); }
    ActionSequenceDynamic* getActionSequence() const { return _actions.get(); }
    void queueAction(engine::FiniteTimeAction* action);
    // Puts the action at the front of the queue (before what has not started yet).
    void queueActionFirst(engine::FiniteTimeAction* action);
    // The picture whose size is the touch area (a skeletal figure, or a sprite).
    engine::Node* getCellSprite() const { return _cellSprite.get(); }
    // Queues taking the view off the board.
    void queueRemoval();
    // Actions still queued, the one playing included.
    size_t getQueuedActionCount() const;
    // Starts the queue once; afterwards it picks up whatever is queued by itself.
    void startActionSequence();
    // A new cell waiting for its turn in a generator column keeps its queue still.
    void setWaitingForTurn(bool waiting) { _waitingForTurn = waiting; }
    bool isWaitingForTurn() const { return _waitingForTurn; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onExit() override;

    // The touch area when the picture has no size (a picture that is missing).
    static constexpr float kFallbackTouchSize = 76.0f;

protected:
    explicit MovecellBehavour(MoveableCell* cell);
    ~MovecellBehavour() override;
    // The queue, the touch listener and the picture; false when the view cannot be shown.
    bool init();
    void setCellSprite(engine::Node* sprite);
    void onActionSequenceEmpty();
    void onPause(BattlePauseEvent* event);
    // The picture's answer to a touch that claims the cell.
    virtual void onTapped() {}
    engine::Vec2 gridPoint(const engine::Vec2& position) const;

private:
    bool isTouchOnPicture(engine::Touch* touch) const;
    void tellActionsOver();

    engine::RefPtr<MoveableCell> _cell;
    MovecellBehavourDelegate* _delegate = nullptr; // Not owned: the battle scene.
    engine::RefPtr<CellDropHandler> _dropHandler;
    engine::RefPtr<ActionSequenceDynamic> _actions;
    engine::RefPtr<engine::Node> _cellSprite;
    bool _touchClaimed = false;
    bool _queueStarted = false;
    bool _waitingForTurn = false;
};
