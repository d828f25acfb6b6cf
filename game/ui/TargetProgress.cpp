/*
 * Turns a level target and the score into one fraction. A completed target is 1 whatever its kind;
 * otherwise the concrete type decides what is counted.
 */
#include "game/ui/TargetProgress.h"

#include "game/battle/model/LevelTargetKillBug.h"
#include "game/battle/model/LevelTargetRemove.h"
#include "game/battle/model/LevelTargetScore.h"

#include <algorithm>

namespace {

// 30 of 40 gives 0.75, 50 of 40 gives 1; a total of 0 gives -1, meaning unknown.
float fraction(int done, int total) {
    return total > 0 ? std::clamp(float(done) / float(total), 0.0f, 1.0f) : -1.0f;
}

// Overshoot in one entry must not hide work left in another: initial 10 and 5 with remaining 4 and
// -2 give 11/15.
float removed(const LevelTargetRemove& target) {
    int initial = 0;
    int remaining = 0;
    for (const auto& entry : target.getRemoveTargetDatas()) {
        initial += entry.initialCount;
        remaining += std::max(0, entry.remaining);
    }
    return fraction(initial - remaining, initial);
}

} // namespace

float TargetProgress::of(const LevelTarget* target, int score) {
    if (!target) {
        return -1.0f;
    }
    if (target->getIsTargetComplete()) {
        return 1.0f;
    }
    if (auto* scored = dynamic_cast<const LevelTargetScore*>(target)) {
        return fraction(score, scored->getScore());
    }
    if (auto* removal = dynamic_cast<const LevelTargetRemove*>(target)) {
        return removed(*removal);
    }
    if (auto* bugs = dynamic_cast<const LevelTargetKillBug*>(target)) {
        const int total = bugs->getTargetBugCount();
        return fraction(total - bugs->getRemaindBugCount(), total);
    }
    return -1.0f;
}
