/*
 * Holds the one current battle with its grids, process and delayed events, and searches the board
 * for fruits of one colour in a row. createInstanceForBoard makes the battle and init hands it to
 * the host to start. insertGrid fills the board along with a sorted key list for scans. A group
 * search turns each direction from a grid into a line, folds the lines into one group and merges
 * that into the caller's list. Lines come from a scratch pool and are reused once nobody else
 * holds them.
 */
#include "game/battle/model/Battle.h"

#include "engine/base/SingletonRef.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "game/battle/model/BattleControl.h"
#include "game/battle/model/BattleHost.h"
#include "game/battle/model/FruitGroupLine.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroup.h"
#include "game/battle/model/SpecialFruit.h"
#include "game/core/Event.h"
#include "game/core/Process.h"

#include <algorithm>
#include <cmath>

namespace {
engine::SingletonRef<Battle> s_battle;
} // namespace

const std::vector<int> Battle::kAllDirections = {kRight, kLeft, kUp, kDown};

Battle::Battle(RefPtr<BattleHost> host) : _host(std::move(host)) {}

// Delayed events are cancelled first and grids detached last, so the grids are still attached
// while releaseBattleFlow calls the host's endBattle.
Battle::~Battle() {
    for (auto& event : _delayedEvents) {
        event->cancel();
    }
    releaseBattleFlow();
    for (auto& grid : _grids) {
        if (grid) {
            grid->detachFromBattle();
        }
    }
}

void Battle::setControl(BattleControl* control) {
    _control = control;
}

Battle* Battle::getInstance() {
    return s_battle.get();
}

BattleHost* Battle::getRunningHost() {
    Battle* battle = s_battle.get();
    return battle ? battle->_host.get() : nullptr;
}

// The old battle is let go before the host is checked, so a null host leaves no battle at all. The
// new one is not started until init runs.
Battle* Battle::createInstanceForBoard(RefPtr<BattleHost> host) {
    destoryInstance();
    if (!host) {
        ORCHARD_LOGE("Battle", "a battle needs a host");
        return nullptr;
    }
    return s_battle.getOrCreate([&host] { return new Battle(std::move(host)); });
}

Battle* Battle::createInstance(RefPtr<BattleHost> host) {
    Battle* battle = createInstanceForBoard(std::move(host));
    if (battle) {
        battle->init();
    }
    return battle;
}

void Battle::init() {
    if (_isStarted) {
        return;
    }
    // Set before the host is called, so an init reached again from startBattle returns at once.
    // The local reference keeps the host alive through the call.
    _isStarted = true;
    RefPtr<BattleHost> host(_host);
    host->startBattle(*this);
}

void Battle::setProcess(RefPtr<Process_NS::Process> process) {
    _process = std::move(process);
    if (_process) {
        _process->setDelegate(this);
    }
}

void Battle::releaseBattleFlow() {
    _host->endBattle(*this);
    // Moving the process out leaves _process empty, so a nested or later call does not stop it
    // twice. The delegate goes before stop and clean, so neither can call back into the battle
    // through it.
    if (RefPtr<Process_NS::Process> process = std::move(_process)) {
        process->setDelegate(nullptr);
        process->stop();
        process->clean();
    }
    _control = nullptr;
}

void Battle::destoryInstance() {
    s_battle.reset();
}

void Battle::insertGrid(Grid* grid) {
    if (!grid) {
        return;
    }
    const Vec2& p = grid->getPosition();
    if (p.x < 0 || p.x >= BoardSize::kColumns || p.y < 0 || p.y >= BoardSize::kRows) {
        ORCHARD_LOGW("Battle", "grid at (%g, %g) lies off the board; skipped", p.x, p.y);
        return;
    }
    const int key = grid->getGridKey();
    grid->setBattle(this);
    // Only a cell that was empty adds a key; a second grid at the same place replaces the first
    // and the keys stay unique. lower_bound keeps them ascending: 12 goes in between 7 and 20.
    if (!_grids[key]) {
        _gridKeys.insert(std::lower_bound(_gridKeys.begin(), _gridKeys.end(), key), key);
    }
    _grids[key] = grid;
}

Grid* Battle::getGridByPosition(const Vec2& position) const {
    // A position between cells, such as x = 2.5, belongs to no grid; without this test the cast
    // below would cut it to 2.
    if (position.x != std::floor(position.x) || position.y != std::floor(position.y)) {
        return nullptr;
    }
    if (position.x < 0 || position.y < 0) {
        return nullptr;
    }
    return getGridAt(static_cast<int>(position.x), static_cast<int>(position.y));
}

void Battle::happenLater(Event_NS::Event* event, float delay) {
    RefPtr<Event_NS::Event> keep(event);
    event->setHappenDelayTime(delay);
    event->happen();
    // Looked up only after happen(), because the event may itself end the battle or start another.
    Battle* battle = s_battle.get();
    if (!battle || delay <= 0.0f) {
        return;
    }
    // Called for its pruning, not its answer: events whose timers are done leave before the new
    // one joins, so the list does not keep growing.
    battle->hasPendingDelayedEvents();
    battle->_delayedEvents.push_back(std::move(keep));
}

bool Battle::hasPendingDelayedEvents() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    std::erase_if(_delayedEvents, [scheduler](const RefPtr<Event_NS::Event>& e) {
        return !scheduler->isScheduled("onTimerFinish", e.get());
    });
    return !_delayedEvents.empty();
}

int Battle::getBattleStar() const {
    return _host->getStarByScore(_score);
}

SpecialFruit* Battle::analizeConvertedSpecialFruit() const {
    // Ascending keys are x outer, y inner.
    for (int key : _gridKeys) {
        Fruit* fruit = _grids[key]->getFruit();
        SpecialFruit* special = fruit && fruit->isSpecial() ? fruit->asSpecialFruit() : nullptr;
        if (!special) {
            continue;
        }
        // In the harvest state the first special fruit found is enough. In other states one that
        // belongs to a regular group, or whose getIsInitalCall is true, is passed over.
        if (_host->getBattleState() == kHarvest) {
            return special;
        }
        if (!special->getRegularGroup() && !special->getIsInitalCall()) {
            return special;
        }
    }
    return nullptr;
}

namespace {

// The step of each scan direction: right, left, up and down of the one neighbour table, laid
// out by direction when this compiles so the analysis reads one entry.
constexpr int kNeighbourOfDirection[4] = {2, 3, 0, 1};
constexpr std::array<std::array<int, 2>, 4> kDirectionSteps = [] {
    std::array<std::array<int, 2>, 4> steps{};
    for (size_t d = 0; d < steps.size(); ++d) {
        // Direction 0 takes entry 2 of the neighbour table, and direction 3 takes entry 1.
        steps[d] = {BoardSize::kNeighbourOffsets[kNeighbourOfDirection[d]][0],
                    BoardSize::kNeighbourOffsets[kNeighbourOfDirection[d]][1]};
    }
    return steps;
}();

// The fruit at a grid when it may take part in a line, or none.
Fruit* joinableFruit(const Grid* grid) {
    if (!grid || !grid->getGroupJoinable()) {
        return nullptr;
    }
    return grid->getFruit();
}

} // namespace

RefPtr<FruitGroupLine> Battle::analizeFruitGroup(Grid* grid, int direction, int maxLength) const {
    Fruit* start = joinableFruit(grid);
    if (!start || start->getColor() == Fruit::kMultiColor || direction < 0 || direction > 3) {
        return nullptr;
    }
    const int dx = kDirectionSteps[static_cast<size_t>(direction)][0];
    const int dy = kDirectionSteps[static_cast<size_t>(direction)][1];
    const int x = static_cast<int>(grid->getPosition().x);
    const int y = static_cast<int>(grid->getPosition().y);
    // Most probes end at the first neighbour; a line object is only made for two or more.
    Fruit* next = maxLength > 1 ? joinableFruit(getGridAt(x + dx, y + dy)) : nullptr;
    if (!next || next->getColor() != start->getColor()) {
        return nullptr;
    }
    // Groups belong to the analysis that asks for them (its list), not to the frame.
    RefPtr<FruitGroupLine> line = takeScratchLine();
    line->addFruit(start);
    const auto along = dx != 0 ? FruitGroupLine::kHorizontal : FruitGroupLine::kVertical;
    // maxLength counts the starting fruit. From (2, 4) with dx 1, dy 0 and maxLength 3, the loop
    // looks at (3, 4) and (4, 4), and stops early at the first fruit that does not extend the
    // line.
    for (int i = 1; i < maxLength; ++i) {
        Fruit* fruit = joinableFruit(getGridAt(x + dx * i, y + dy * i));
        if (!fruit || !line->extendAlong(fruit, along)) {
            break;
        }
    }
    return line->getFruits().size() >= 2 ? line : nullptr;
}

RefPtr<FruitGroupLine> Battle::takeScratchLine() const {
    const size_t count = _scratchLines.size();
    // Round the list from after the last one taken: lines are let go in about the order they
    // were made, so the first look usually finds one.
    for (size_t tried = 0; tried < count; ++tried) {
        const size_t i = (_nextScratchLine + tried) % count;
        // A count of 1 means only the pool holds the line. One still kept in a caller's group list
        // has a higher count, so it is never cleared under its holder.
        if (_scratchLines[i]->getReferenceCount() == 1) {
            _nextScratchLine = i + 1;
            _scratchLines[i]->clear();
            return _scratchLines[i];
        }
    }
    RefPtr<FruitGroupLine> line = engine::makeRef<FruitGroupLine>();
    // Once the pool is full, further lines are still made but not kept, and go away with their
    // last holder.
    if (count < kMaxScratchLines) {
        _scratchLines.push_back(line);
        _nextScratchLine = count + 1;
    }
    return line;
}

void Battle::analizeFruitGroup(FruitGroupList& groups, Grid* grid,
                               const std::vector<int>& directions, int maxLength) const {
    RefPtr<FruitGroup> accumulated;
    for (int direction : directions) {
        RefPtr<FruitGroupLine> line = analizeFruitGroup(grid, direction, maxLength);
        if (!line) {
            continue;
        }
        accumulated =
            accumulated ? accumulated->combineWithLine(line).group : RefPtr<FruitGroup>(line);
    }
    if (accumulated) {
        combineNewRegularGroupIntoGroups(groups, accumulated);
    }
}

// Merges until nothing more combines. Each merge takes one group out of the list, so the restarts
// must end.
void Battle::combineNewRegularGroupIntoGroups(FruitGroupList& groups, FruitGroup* group) const {
    RefPtr<FruitGroup> g(group);
    bool restart = true;
    while (restart) {
        restart = false;
        for (size_t i = 0; i < groups.size(); ++i) {
            FruitGroup* existing = groups[i].get();
            // Groups of different colours never combine; the check saves the calls.
            if (existing == g.get() || existing->getFruitColor() != g->getFruitColor()) {
                continue;
            }
            FruitGroupCombination combined;
            if (g->asLine()) {
                combined = existing->combineWithLine(g->asLine());
            } else if (g->asRightAngle()) {
                combined = existing->combineWithRightAngle(g->asRightAngle());
            }
            if (combined.outcome == FruitGroupCombination::kNone) {
                continue;
            }
            if (combined.outcome == FruitGroupCombination::kAbsorbed) {
                return;
            }
            // The combined group replaces both parts and the scan starts over, since the larger
            // group may now join one that was passed before: after merging with the third group,
            // the first and second are tried again.
            groups.erase(groups.begin() + static_cast<long>(i));
            g = combined.group;
            restart = true;
            break;
        }
    }
    groups.push_back(g);
}

RefPtr<GridGroup> Battle::analizeIrregularFruitGroup(Grid* grid1, Grid* grid2) const {
    Fruit* fruit1 = grid1 ? grid1->getFruit() : nullptr;
    Fruit* fruit2 = grid2 ? grid2->getFruit() : nullptr;
    if (!fruit1 || !fruit2) {
        return nullptr;
    }
    // The second grid's fruit is asked first, so when both are special its group wins; the first
    // is asked only if that gives none. Swapping the arguments can change the result.
    if (SpecialFruit* special2 = fruit2->asSpecialFruit()) {
        if (RefPtr<GridGroup> group = special2->analizeIrregularGridGroup(fruit1)) {
            return group;
        }
    }
    if (SpecialFruit* special1 = fruit1->asSpecialFruit()) {
        return special1->analizeIrregularGridGroup(fruit2);
    }
    return nullptr;
}
