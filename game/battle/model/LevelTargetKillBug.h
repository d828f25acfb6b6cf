#pragma once

#include "game/battle/model/LevelTarget.h"

#include <vector>

// Lead bugs to a bug gate. One bug per move threshold: a bug is released (made by the next
// generator that asks) once the moves used reach its threshold, or at once after another bug
// has been expelled. The target is complete when every bug has been expelled.
class LevelTargetKillBug : public LevelTarget {
public:
    // Move thresholds joined by ","; pieces that are not numbers are skipped, and a list
    // without any gives none.
    static RefPtr<LevelTargetKillBug> createFromText(const std::string& targetList);

    explicit LevelTargetKillBug(std::vector<int> thresholds);
    ~LevelTargetKillBug() override;

    RefPtr<MoveableCell> refreshMovecell() override;
    void onLevelStart() override;
    void onLevelFinish() override;

    // A bug the level map places: the first one not yet on the board, or none.
    Bug* getInitalBug();
    int getTargetBugCount() const { return static_cast<int>(_thresholds.size()); }
    // The bugs not yet expelled; before the level starts, the number of thresholds.
    int getRemaindBugCount() const;
    // A bug reached a bug gate (the handling of BattleBugExpeledEvent).
    void onBugExpeled(Bug* bug);

    const std::vector<int>& getThresholds() const { return _thresholds; }
    bool getIsBugExpeled() const { return _isBugExpeled; }

private:
    Bug* firstWaitingBug() const;
    int countWaitingBugs() const;
    int countThresholdsReached() const;
    RefPtr<MoveableCell> releaseBug(Bug* bug);

    const std::vector<int> _thresholds;
    std::vector<RefPtr<Bug>> _bugs;
    bool _isStarted = false;
    bool _isBugExpeled = false;
};
