#pragma once

#include "engine/base/Ref.h"
#include "game/battle/model/BattleModelTypes.h"
#include "game/battle/model/Grid.h"
#include "game/core/ProcessDelegate.h"

#include <array>
#include <vector>

namespace Event_NS {
class Event;
}

class BattleLevelRules;
class ProcessBattle;
class Level;
class BattleControl;

// One battle: the board's grid table, the score, the moves used, the combo and the cell-id
// counter. The battle's level, process and control come with the Parts that build them; a
// board can already be played from a picture (createInstanceForBoard).
class Battle : public engine::Ref, public Process_NS::ProcessDelegate {
public:
    // The scan directions of the match analysis.
    enum GridCheckDirection { kRight = 0, kLeft = 1, kUp = 2, kDown = 3 };

    static Battle* getInstance();
    // A battle without level, process or control: the caller lays out the grids with
    // insertGrid. Replaces any battle that exists.
    static Battle* createInstanceForBoard();
    static void destoryInstance();
    // The battle of a level, run by its process (the battle flow builds these, in
    // battle/flow/BattleLifecycle.cpp). createInstanceWithRules plays a level whose rules are
    // given directly (tools and tests without level data).
    static Battle* createInstance(int levelId);
    static Battle* createInstanceWithRules(RefPtr<BattleLevelRules> rules);
    // Gives a battle made from a board its level's rules before init().
    void setLevelRules(RefPtr<BattleLevelRules> rules);
    void init();

    ~Battle() override;

    virtual int getCombo() const { return _combo; }
    virtual ProcessBattle* getProcess() const { return _process.get(); }
    // The level being played (owned by LevelManager; none for a battle made from a board).
    virtual Level* getLevel() const { return _level; }
    // The control that turns the player's touches into actions; the battle owns it.
    virtual BattleControl* getControl() const { return _control.get(); }
    void setLevel(Level* level) { _level = level; }
    void setControl(BattleControl* control);
    void onProcessRun(Process_NS::Process*) override {}
    void onProcessFinished(Process_NS::Process*) override {}
    void onProcessStoped(Process_NS::Process*) override {}

    const engine::Size _mapSize{static_cast<float>(BoardSize::kColumns),
                                static_cast<float>(BoardSize::kRows)};

    // Puts the grid into the table under its key (releasing a grid stored there) and gives it
    // this battle.
    void insertGrid(Grid* grid);
    Grid* getGridByPosition(const Vec2& position) const;
    Grid* getGridAt(int x, int y) const {
        if (x < 0 || x >= BoardSize::kColumns || y < 0 || y >= BoardSize::kRows) {
            return nullptr;
        }
        return _grids[static_cast<size_t>(x * 10 + y)].get();
    }
    Grid* getGridByKey(int key) const;
    // The keys of every grid, ascending: the fixed order of every board-wide walk.
    const std::vector<int>& getGridKeys() const { return _gridKeys; }

    int getScore() const { return _score; }
    void setScore(int score) { _score = score; }
    int getMovesUsed() const { return _movesUsed; }
    void setMovesUsed(int moves) { _movesUsed = moves; }
    void setCombo(int combo) { _combo = combo; }
    // The id of the next moveable cell made while this battle exists.
    int takeNextCellId() { return ++_nextCellId; }

    int getBattleStar() const;

    // Posts an event after `delay` seconds of frame time. Battle events name the battle's
    // grids without owning them, so one still waiting when the battle goes never happens.
    static void happenLater(Event_NS::Event* event, float delay);

    RefPtr<FruitGroupLine> analizeFruitGroup(Grid* grid, int direction, int maxLength) const;
    void analizeFruitGroup(FruitGroupList& groups, Grid* grid, const std::vector<int>& directions,
                           int maxLength) const;
    void combineNewRegularGroupIntoGroups(FruitGroupList& groups, FruitGroup* group) const;
    RefPtr<GridGroup> analizeIrregularFruitGroup(Grid* grid1, Grid* grid2) const;
    SpecialFruit* analizeConvertedSpecialFruit() const;

private:
    Battle();
    // Ends what the battle flow attached: replay, level battle data, the process.
    void releaseBattleFlow();

    std::array<RefPtr<Grid>, BoardSize::kKeyCount> _grids;
    std::vector<int> _gridKeys;
    std::vector<RefPtr<Event_NS::Event>> _delayedEvents;
    RefPtr<BattleLevelRules> _rules;
    RefPtr<ProcessBattle> _process;
    Level* _level = nullptr;
    RefPtr<BattleControl> _control;
    int _score = 0;
    int _movesUsed = 0;
    int _combo = 1;
    int _nextCellId = 0;
};
