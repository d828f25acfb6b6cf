#pragma once

#include "engine/base/Ref.h"
#include "game/battle/model/BattleModelTypes.h"

class BattleControlUIDelegate;

// Turns the player's touches on cells into one action on the board, posted as a use event.
// Touches count only while the control is open: the battle scene opens it when the battle
// waits for a move, and the control closes itself when it posts its action.
class BattleControl : public engine::Ref {
public:
    enum BattleControlType {
        kExchange = 0,
        kScoop = 1,
        kFreeHand = 2,
        kPineapple = 3,
        kReplay = 4,
    };

    // The control of that type, or none for any other number.
    static RefPtr<BattleControl> createBattleControl(int type);
    // What a host's changeControl does in a battle: the battle's control is replaced by a new
    // one of the type, open when the old one was; answers the old one's type. An unknown type
    // keeps the current control.
    static int replaceBattleControl(Battle& battle, int controlType);

    ~BattleControl() override;

    virtual int getType() const { return _type; }
    virtual bool getIsControlOpenning() const { return _isControlOpenning; }
    virtual BattleControlUIDelegate* getUIDelegate() const { return _uiDelegate; }
    virtual void setUIDelegate(BattleControlUIDelegate* delegate) { _uiDelegate = delegate; }
    // The player touched a cell; ignored while the control is closed.
    virtual void onCellSelected(MoveableCell* cell) = 0;
    // The player drags a cell over the board position.
    virtual void onCellMoveToGridPos(MoveableCell*, const GridPos&) {}

    void setIsControlOpenning(bool open) { _isControlOpenning = open; }
    // Hands the battle back to the swap control.
    static void resetControl();

protected:
    explicit BattleControl(int type) : _type(type) {}

    void notifySelected(Grid* grid);
    void notifyUnselected(Grid* grid);
    // Whether a touch on this cell may be taken at all: the control is open, the cell lies on
    // a grid that holds it and the grid lets it move.
    bool isTouchable(const MoveableCell* cell) const;
    // Whether the tutorial lets the player touch the cell now.
    static bool isTouchAllowed(const MoveableCell* cell);
    // Whether the tutorial lets the action happen now (an awaited action passes once).
    static bool isActionAllowed(const Vec2& position1, const Vec2& position2, int controlType);
    // Whether a selected cell still stands on its grid; the board may have changed since.
    static bool isOnItsGrid(const MoveableCell* cell);
    // The one-fruit items (scoop, pineapple): the touched fruit is chosen and shown, and when
    // the tutorial allows the action `postUse` posts its use event and the battle returns to
    // the swap control. `closeFirst` closes this control before the event is posted.
    void useOnFruit(MoveableCell* cell, bool closeFirst, void (*postUse)(Fruit* fruit));

private:
    const int _type;
    bool _isControlOpenning = false;
    // Not owned: the battle scene.
    BattleControlUIDelegate* _uiDelegate = nullptr;
};
