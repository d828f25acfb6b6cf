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

class BattleHost;
class Level;
class BattleControl;
namespace Process_NS {
class Process;
}

// One battle: the board's grid table, the score, the moves used, the combo and the cell-id
// counter, with its host (the level, the process and the player behind it), its process and
// its control. A board can also be played from a picture without a process
// (createInstanceForBoard).
class Battle : public engine::Ref, public Process_NS::ProcessDelegate {
public:
    // The scan directions of the match analysis.
    enum GridCheckDirection { kRight = 0, kLeft = 1, kUp = 2, kDown = 3 };
    // Every scan direction, in their order: what the battle's analyses pass.
    static const std::vector<int> kAllDirections;
    // The battle's state, as its process keeps it.
    enum BattleState { kNotStarted = 0, kPlaying = 1, kHarvest = 2, kLost = 3, kWon = 4 };

    static Battle* getInstance();
    // The host of the running battle, or none when no battle runs.
    static BattleHost* getRunningHost();
    // A battle of the host without process or control: the caller lays out the grids with
    // insertGrid. Replaces any battle that exists; none without a host.
    static Battle* createInstanceForBoard(RefPtr<BattleHost> host);
    // The battle of the host's level, made the instance and started (init()).
    static Battle* createInstance(RefPtr<BattleHost> host);
    static void destoryInstance();
    // Has the host start the battle once: its control, its level's battle data and its
    // process (BattleHost::startBattle). The host ends them with the battle.
    void init();

    ~Battle() override;

    // What the battle asks of its level, its process and the player; held from creation.
    BattleHost& getHost() const { return *_host; }
    virtual int getCombo() const { return _combo; }
    // The process that runs the battle, once started (the host makes it); the battle owns it
    // and stops it when it goes.
    virtual Process_NS::Process* getProcess() const { return _process.get(); }
    void setProcess(RefPtr<Process_NS::Process> process);
    // The level being played, when the game's host made the battle from the level manager
    // (which owns it); the board itself never reads it.
    virtual Level* getLevel() const { return _level; }
    void setLevel(Level* level) { _level = level; }
    // The control that turns the player's touches into actions; the battle owns it.
    virtual BattleControl* getControl() const { return _control.get(); }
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
        return _grids[static_cast<size_t>(BoardSize::gridKey(x, y))].get();
    }
    Grid* getGridAt(const GridPos& position) const { return getGridAt(position.x, position.y); }
    // Inline: the board's walks ask it of every grid.
    Grid* getGridByKey(int key) const {
        if (key < 0 || key >= BoardSize::kKeyCount) {
            return nullptr;
        }
        return _grids[static_cast<size_t>(key)].get();
    }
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
    // Whether an event passed to happenLater is still to happen (they change the board, so a
    // turn waits for them as it waits for the views).
    bool hasPendingDelayedEvents();

    RefPtr<FruitGroupLine> analizeFruitGroup(Grid* grid, int direction, int maxLength) const;
    void analizeFruitGroup(FruitGroupList& groups, Grid* grid, const std::vector<int>& directions,
                           int maxLength) const;
    void combineNewRegularGroupIntoGroups(FruitGroupList& groups, FruitGroup* group) const;
    RefPtr<GridGroup> analizeIrregularFruitGroup(Grid* grid1, Grid* grid2) const;
    SpecialFruit* analizeConvertedSpecialFruit() const;

private:
    explicit Battle(RefPtr<BattleHost> host);
    // Ends what the host started, then the process and the control.
    void releaseBattleFlow();
    // A new, empty line for the analysis: one of the scratch lines that nothing else holds
    // any more when there is one, so that scans do not allocate a line each.
    RefPtr<FruitGroupLine> takeScratchLine() const;

    std::array<RefPtr<Grid>, BoardSize::kKeyCount> _grids;
    std::vector<int> _gridKeys;
    std::vector<RefPtr<Event_NS::Event>> _delayedEvents;
    RefPtr<BattleHost> _host;
    RefPtr<Process_NS::Process> _process;
    bool _isStarted = false;
    Level* _level = nullptr;
    RefPtr<BattleControl> _control;
    int _score = 0;
    int _movesUsed = 0;
    int _combo = 1;
    int _nextCellId = 0;
    // The analysis' lines, kept for reuse: a line is free again when this list is all that
    // holds it. Bounded; past the bound lines are made and freed as before.
    static constexpr size_t kMaxScratchLines = 64;
    mutable std::vector<RefPtr<FruitGroupLine>> _scratchLines;
    mutable size_t _nextScratchLine = 0;
};
