/*
 * Plays on screen what the model has already done to a cell, and turns touches on the cell into
 * calls to the delegate. Moves, falls and removal are appended to one action queue, which starts
 * once and reports through onActionSequenceEmpty when it has run dry. The drop handler times the
 * legs of a fall and keeps the fall's length, which the landing bounce then reads. Leaving the
 * stage stops the queue and sends the delegate the same message as an empty queue, so that the
 * battle can go on.
 */
#include "game/battle/view/MovecellBehavour.h"

#include "engine/action/CallFunc.h"
#include "engine/action/Hide.h"
#include "engine/action/JumpBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Place.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/action/Show.h"
#include "engine/scene/Touch.h"
#include "game/battle/model/BattlePauseEvent.h"
#include "game/battle/model/Bug.h"
#include "game/battle/model/Fruit.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/MoveableCell.h"
#include "game/battle/view/BoardGeometry.h"
#include "game/battle/view/BugBehaviour.h"
#include "game/battle/view/FruitBehavour.h"
#include "game/battle/view/MovecellBehavourDelegate.h"
#include "game/battle/view/SoundAndMusicManager.h"
#include "game/core/EventCenter.h"
#include "game/core/ui/ActionSequenceDynamic.h"

#include <cmath>

using engine::RefPtr;
using engine::Vec2;

namespace {
constexpr float kFallAcceleration = 20.0f; // Half the rows per second squared of the fall.
constexpr const char* kDropSound = "501_fruit_drop.mp3";
constexpr const char* kBugCreateSound = "405_bug_create.mp3";
} // namespace

// Gives null for a null cell and for a kind that is neither fruit nor bug, so callers must check
// the result. The cast to Bug relies on isBug being true for that class alone.
RefPtr<MovecellBehavour> MovecellBehavour::create(MoveableCell* cell) {
    if (!cell) {
        return nullptr;
    }
    if (Fruit* fruit = cell->asFruit()) {
        return FruitBehavour::create(fruit);
    }
    if (cell->isBug()) {
        return BugBehaviour::create(static_cast<Bug*>(cell));
    }
    return nullptr;
}

MovecellBehavour::MovecellBehavour(MoveableCell* cell)
    : _cell(cell), _dropHandler(engine::makeRef<CellDropHandler>(this)) {
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0, 0));
    setContentSize(engine::Size());
    Event_NS::EventCenter::getInstance()->addObserver(this, &MovecellBehavour::onPause);
}

// The queue's callback holds a bare pointer to this view, so the queue is stopped before the view
// goes. Without a finished init there may be no queue.
MovecellBehavour::~MovecellBehavour() {
    if (_actions) {
        _actions->stop();
    }
}

// Must run before anything is queued or started, because those methods use the queue unchecked. It
// cannot be part of the constructor, where the virtual initCellSprite would not yet reach the
// derived class.
bool MovecellBehavour::init() {
    _actions = ActionSequenceDynamic::create(
        this, [this](ActionSequenceDynamic*) { onActionSequenceEmpty(); });
    setTouchEnabled(true);
    initCellSprite();
    return true;
}

void MovecellBehavour::setCellSprite(engine::Node* sprite) {
    if (_cellSprite) {
        _cellSprite->removeFromParent();
    }
    _cellSprite = sprite;
    if (sprite) {
        addChild(sprite);
    }
}

Vec2 MovecellBehavour::gridPoint(const Vec2& position) const {
    return BoardGeometry::convertGridPositionToGLPosition(position);
}

void MovecellBehavour::queueAction(engine::FiniteTimeAction* action) {
    _actions->addAction(action);
}

void MovecellBehavour::queueActionFirst(engine::FiniteTimeAction* action) {
    // The action playing stays first in the queue until it ends.
    const bool playing = !_actions->isReady() && _actions->getActionCount() > 0;
    // With A playing and B waiting, a new action X gives A, X, B. With nothing playing, X goes to
    // index 0.
    _actions->insertAction(action, playing ? 1 : 0);
}

size_t MovecellBehavour::getQueuedActionCount() const {
    return _actions ? _actions->getActionCount() : 0;
}

void MovecellBehavour::queueRemoval() {
    queueAction(engine::RemoveSelf::create());
}

void MovecellBehavour::runExchangeAction(const Vec2& point) {
    queueAction(engine::MoveTo::create(kExchangeDuration, point));
    // Unlike a leg of a fall, an exchange starts the queue without asking whether the view is
    // waiting for its turn.
    startActionSequence();
}

void MovecellBehavour::startActionSequence() {
    if (!_queueStarted) {
        _queueStarted = true;
        _actions->run();
    }
}

void MovecellBehavour::onActionSequenceEmpty() {
    // The delegate may let go of the view when it is told, so a reference is held to the end. The
    // bounce runs outside the queue, so the delegate hears that the actions are over while the
    // bounce is still playing.
    RefPtr<MovecellBehavour> self(this);
    if (isRunning()) {
        onCellDropOverHandle();
    }
    tellActionsOver();
}

void MovecellBehavour::tellActionsOver() {
    if (_delegate) {
        _delegate->onCellActionsOver(this);
    }
}

void MovecellBehavour::onExit() {
    RefPtr<MovecellBehavour> self(this);
    engine::Layer::onExit();
    // A view that leaves the screen plays nothing more: the process must not wait for it.
    _actions->stop();
    // This is sent even if the queue had run empty before, so the delegate must accept the message
    // more than once for a view.
    tellActionsOver();
}

void MovecellBehavour::onCellDropOverHandle() {
    // The fall is 0 when no leg was timed since the last reset, as after a plain exchange: no
    // sound and no bounce. After three legs it is 3.5, which gives a jump 3.5 units high lasting
    // 3.5 / 20 = 0.175 seconds.
    const float fall = _dropHandler->getFall();
    if (fall == 0.0f) {
        return;
    }
    SoundAndMusicManager::getInstance()->playEffect(kDropSound);
    RefPtr<CellDropHandler> handler = _dropHandler;
    runAction(
        engine::Sequence::create(engine::JumpBy::create(fall / kFallAcceleration, Vec2(), fall, 1),
                                 engine::CallFunc::create([handler] { handler->setFall(0); })));
}

void MovecellBehavour::onPause(BattlePauseEvent* event) {
    if (event->getIsPause()) {
        pause();
    } else {
        resume();
    }
}

bool MovecellBehavour::isTouchOnPicture(engine::Touch* touch) const {
    engine::Size size = _cellSprite ? _cellSprite->getContentSize() : engine::Size();
    if (size.width <= 0 || size.height <= 0) {
        size = engine::Size(kFallbackTouchSize, kFallbackTouchSize);
    }
    // The touch is measured from the view's origin, which is taken as the middle of the picture:
    // the fallback size of 76 reaches 38 units to each side.
    const Vec2 local = convertTouchToNodeSpace(touch);
    return std::fabs(local.x) <= size.width * 0.5f && std::fabs(local.y) <= size.height * 0.5f;
}

bool MovecellBehavour::onTouchBegan(engine::Touch* touch) {
    // Cleared first, so that a refused touch cannot leave an older claim standing for
    // onTouchMoved.
    _touchClaimed = false;
    if (_delegate && !_delegate->getIfHandleCellTouch()) {
        return false;
    }
    if (!isTouchOnPicture(touch)) {
        return false;
    }
    RefPtr<MovecellBehavour> self(this);
    onTapped();
    if (_delegate) {
        _delegate->onCellSelected(this);
    }
    _touchClaimed = true;
    return true;
}

void MovecellBehavour::onTouchMoved(engine::Touch* touch) {
    if (!_touchClaimed || (_delegate && !_delegate->getIfHandleCellTouch())) {
        return;
    }
    // The distance counts from the view's origin, not from where the finger went down, and must
    // reach a full grid width. Sideways is tested first: with a width of 80, a touch at (85, -90)
    // means one grid to the right. The claim is kept after a report, so further moves out there
    // report again while the delegate accepts touches.
    const Vec2 d = convertTouchToNodeSpace(touch);
    const float pitch = BoardGeometry::getGridWidth();
    GridPos direction;
    if (d.x >= pitch) {
        direction = {1, 0};
    } else if (d.x <= -pitch) {
        direction = {-1, 0};
    } else if (d.y >= pitch) {
        direction = {0, 1};
    } else if (d.y <= -pitch) {
        direction = {0, -1};
    } else {
        return;
    }
    if (_delegate) {
        RefPtr<MovecellBehavour> self(this);
        _delegate->onCellMoveToGrid(this, _cell->getGridPos() + direction);
    }
}

// The fall.

float MovecellBehavour::CellDropHandler::getDropDuration() {
    // A body falling from rest needs sqrt(h / 20) seconds for h rows, and a leg lasts the
    // difference between its two ends. Counting starts at 0.5 rows, so the first leg takes about
    // 0.116 seconds instead of 0.224, the second about 0.080 and the third about 0.065.
    if (_fall == 0.0f) {
        _fall = 0.5f;
    }
    const float d =
        std::sqrt((_fall + 1) / kFallAcceleration) - std::sqrt(_fall / kFallAcceleration);
    _fall += 1;
    return d;
}

void MovecellBehavour::CellDropHandler::drop(const DropInfo& info) {
    const float d = getDropDuration();
    const Vec2 target = BoardGeometry::convertGridPositionToGLPosition(info.to);
    // Straight means exactly one row down, whatever the column. Any other leg is a jump between
    // places: from (3, 4) to (5, 2) the cell sinks to (3, 3.5), is hidden, reappears at (5, 2.5)
    // and sinks to (5, 2), each half taking d / 2.
    if (info.straight) {
        _view->queueAction(engine::MoveTo::create(d, target));
    } else {
        const Vec2 below =
            BoardGeometry::convertGridPositionToGLPosition(info.from + Vec2(0, -0.5f));
        const Vec2 above = BoardGeometry::convertGridPositionToGLPosition(info.to + Vec2(0, 0.5f));
        _view->queueAction(
            engine::Sequence::create(engine::MoveTo::create(d / 2, below), engine::Hide::create(),
                                     engine::Place::create(above), engine::Show::create(),
                                     engine::MoveTo::create(d / 2, target)));
    }
    runActionSequence();
}

// Only queues the entry; unlike drop it does not start the queue.
void MovecellBehavour::CellDropHandler::generatedDrop(Grid* generator) {
    if (dynamic_cast<BugBehaviour*>(_view)) {
        SoundAndMusicManager::getInstance()->playEffect(kBugCreateSound);
    }
    const Vec2 target = BoardGeometry::convertGridPositionToGLPosition(generator->getPosition());
    MovecellBehavour* view = _view;
    // The grid is held by reference until the callback has run, while the view is a bare pointer
    // because the action sits in that view's own queue. The delegate is looked up on arrival, so a
    // change made during the fall counts.
    RefPtr<Grid> held(generator);
    _view->queueAction(engine::Sequence::create(
        engine::MoveTo::create(getDropDuration(), target), engine::CallFunc::create([view, held] {
            if (MovecellBehavourDelegate* delegate = view->getDelegate()) {
                delegate->onNewCellDropedToGeneratorGrid(view, held.get());
            }
        })));
}

void MovecellBehavour::CellDropHandler::runActionSequence() {
    // A view still waiting for its turn in a generator column starts when the scene says.
    if (!_view->isWaitingForTurn()) {
        _view->startActionSequence();
    }
}
