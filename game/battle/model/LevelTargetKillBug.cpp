/*
 * Tracks one bug per move threshold, from waiting, through being on the board, to expelled.
 * onLevelStart() creates them all as waiting; getInitalBug() and refreshMovecell() put them on the
 * board, and onBugExpeled() takes them off the list. An empty list in a started level completes
 * the target. How many bugs are due is worked out on each request from the battle's moves.
 */
#include "game/battle/model/LevelTargetKillBug.h"

#include "engine/base/Log.h"
#include "game/battle/model/Battle.h"
#include "game/battle/model/Bug.h"
#include "game/battle/model/LevelText.h"

#include <algorithm>

RefPtr<LevelTargetKillBug> LevelTargetKillBug::createFromText(const std::string& targetList) {
    std::vector<int> thresholds;
    for (const std::string& piece : splitLevelText(targetList, ",")) {
        int moves = 0;
        if (!readLevelInt(piece, moves)) {
            ORCHARD_LOGW("LevelTarget", "bug threshold \"%s\" is not a number; skipped",
                         piece.c_str());
            continue;
        }
        thresholds.push_back(moves);
    }
    if (thresholds.empty()) {
        ORCHARD_LOGW("LevelTarget", "bug target \"%s\" has no threshold", targetList.c_str());
        return nullptr;
    }
    return engine::makeAutoreleased<LevelTargetKillBug>(std::move(thresholds));
}

LevelTargetKillBug::LevelTargetKillBug(std::vector<int> thresholds)
    : LevelTarget(kKillBug), _thresholds(std::move(thresholds)) {}

LevelTargetKillBug::~LevelTargetKillBug() = default;

void LevelTargetKillBug::onLevelStart() {
    _bugs.clear();
    for (size_t i = 0; i < _thresholds.size(); ++i) {
        _bugs.push_back(engine::makeAutoreleased<Bug>());
    }
    _isStarted = true;
}

void LevelTargetKillBug::onLevelFinish() {
    _bugs.clear();
    _isStarted = false;
    _isBugExpeled = false;
    setIsTargetComplete(false);
}

int LevelTargetKillBug::getRemaindBugCount() const {
    // The list is empty until the level starts, so the thresholds answer instead of a misleading
    // 0.
    return _isStarted ? static_cast<int>(_bugs.size()) : getTargetBugCount();
}

Bug* LevelTargetKillBug::firstWaitingBug() const {
    for (const RefPtr<Bug>& bug : _bugs) {
        if (!bug->getIsOnBattleField()) {
            return bug.get();
        }
    }
    return nullptr;
}

int LevelTargetKillBug::countWaitingBugs() const {
    return static_cast<int>(std::count_if(_bugs.begin(), _bugs.end(), [](const RefPtr<Bug>& bug) {
        return !bug->getIsOnBattleField();
    }));
}

int LevelTargetKillBug::countThresholdsReached() const {
    Battle* battle = Battle::getInstance();
    const int movesUsed = battle ? battle->getMovesUsed() : 0;
    int count = 0;
    // Stops at the first threshold above the moves used: 0, 10, 20 with 12 moves gives 2. The
    // order matters, as in 10, 5 the 5 does not count until 10 is reached.
    while (count < getTargetBugCount() && _thresholds[static_cast<size_t>(count)] <= movesUsed) {
        ++count;
    }
    return count;
}

Bug* LevelTargetKillBug::getInitalBug() {
    Bug* bug = firstWaitingBug();
    if (bug) {
        bug->setIsOnBattleField(true);
    }
    return bug;
}

RefPtr<MoveableCell> LevelTargetKillBug::refreshMovecell() {
    Bug* waiting = firstWaitingBug();
    if (!waiting) {
        return nullptr;
    }
    if (_isBugExpeled) {
        // Clearing the flag limits this to one bug, whatever the thresholds say. Several
        // expulsions before the next request still release just one.
        _isBugExpeled = false;
        return releaseBug(waiting);
    }
    // Bugs on the board and expelled bugs both count as released. With thresholds 0, 10, 20 and
    // two bugs already out, reaching 10 moves releases no further one; the third waits for 20 or
    // an expulsion.
    const int released = getTargetBugCount() - countWaitingBugs();
    if (countThresholdsReached() > released) {
        return releaseBug(waiting);
    }
    return nullptr;
}

RefPtr<MoveableCell> LevelTargetKillBug::releaseBug(Bug* bug) {
    bug->setIsOnBattleField(true);
    return RefPtr<MoveableCell>(bug);
}

void LevelTargetKillBug::onBugExpeled(Bug* bug) {
    _isBugExpeled = true;
    auto found = std::find_if(_bugs.begin(), _bugs.end(),
                              [bug](const RefPtr<Bug>& held) { return held.get() == bug; });
    if (found != _bugs.end()) {
        _bugs.erase(found);
    }
    // The started check matters because the list is also empty between battles, when an expulsion
    // must not complete the target.
    if (_isStarted && _bugs.empty()) {
        setIsTargetComplete(true);
    }
}
