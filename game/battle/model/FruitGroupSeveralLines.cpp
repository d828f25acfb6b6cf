/*
 * Handles a shape made of more than one right angle by passing each request on to its angles.
 * Combining walks the angles until one accepts the newcomer and gathers any new angle into the
 * same list, so the group object stays the same while it grows. Score and special fruit draw on
 * every angle, whereas the lists of removable fruits and lines come from the first removable angle
 * alone.
 */
#include "game/battle/model/FruitGroupSeveralLines.h"

#include "game/battle/model/Fruit.h"
#include "game/battle/model/FruitGroupRightAngle.h"
#include "game/battle/model/SpecialFruit.h"

#include <algorithm>

FruitGroupSeveralLines::FruitGroupSeveralLines(FruitGroupRightAngle* angle1,
                                               FruitGroupRightAngle* angle2)
    : _angles{RefPtr<FruitGroupRightAngle>(angle1), RefPtr<FruitGroupRightAngle>(angle2)} {
    _color = angle1->getFruitColor();
}

FruitGroupSeveralLines::~FruitGroupSeveralLines() = default;

// Angles may share a line, hence the search for repeats: three lines of 3, the middle one crossed
// at both ends, make two angles of 5 fruits but only 7 different fruits.
const FruitList& FruitGroupSeveralLines::getFruits() {
    _fruits.clear();
    for (const auto& angle : _angles) {
        for (const auto& fruit : angle->getFruits()) {
            if (std::find(_fruits.begin(), _fruits.end(), fruit) == _fruits.end()) {
                _fruits.push_back(fruit);
            }
        }
    }
    return _fruits;
}

void FruitGroupSeveralLines::removeFruits() {
    // The copy holds its own references, so the walk stays valid even if the removal changes this
    // group's list.
    const auto angles = _angles;
    for (const auto& angle : angles) {
        angle->removeFruits();
    }
}

Grid* FruitGroupSeveralLines::getCenterGrid() {
    if (_centerGrid) {
        return _centerGrid;
    }
    const FruitList& fruits = getFruits();
    return fruits.empty() ? nullptr : fruits.front()->getGrid();
}

bool FruitGroupSeveralLines::checkRemovable() {
    return getFirstRemovableAngle() != nullptr;
}

// List order decides between several removable angles, and the three callers rely on getting the
// same answer while the lines stay unchanged.
FruitGroupRightAngle* FruitGroupSeveralLines::getFirstRemovableAngle() const {
    for (const auto& angle : _angles) {
        if (angle->checkRemovable()) {
            return angle.get();
        }
    }
    return nullptr;
}

// The first angle that combines ends the walk, and the caller sees this group as the absorber
// either way. With angles A and B, a line crossing B into a new angle N comes back as a group of N
// and B; B is already listed, so only N is appended, giving A, B, N.
template <typename Combine>
FruitGroupCombination FruitGroupSeveralLines::combineThroughAngles(Combine combine) {
    FruitGroupCombination combined;
    // Index walk: a combination may append angles to this list.
    for (size_t i = 0; i < _angles.size() && !combined; ++i) {
        combined = combine(_angles[i].get());
    }
    if (!combined) {
        return combined;
    }
    // An angle that grew into several lines brings its angles here.
    FruitGroupSeveralLines* grown = combined.outcome == FruitGroupCombination::kReplaced
                                        ? combined.group->asSeveralLines()
                                        : nullptr;
    if (grown) {
        for (const auto& angle : grown->getAngles()) {
            if (std::find(_angles.begin(), _angles.end(), angle) == _angles.end()) {
                _angles.push_back(angle);
            }
        }
    }
    return FruitGroupCombination::absorbed(this);
}

FruitGroupCombination FruitGroupSeveralLines::combineWithLine(FruitGroupLine* line) {
    return combineThroughAngles(
        [line](FruitGroupRightAngle* angle) { return angle->combineWithLine(line); });
}

FruitGroupCombination FruitGroupSeveralLines::combineWithRightAngle(FruitGroupRightAngle* other) {
    return combineThroughAngles(
        [other](FruitGroupRightAngle* angle) { return angle->combineWithRightAngle(other); });
}

RefPtr<SpecialFruit> FruitGroupSeveralLines::analizeSpecialFruit() {
    std::vector<RefPtr<SpecialFruit>> candidates;
    // Each angle has already picked its best fruit, so this is a second choice among the winners;
    // angles without one are left out.
    for (const auto& angle : _angles) {
        if (RefPtr<SpecialFruit> fruit = angle->analizeSpecialFruit()) {
            candidates.push_back(fruit);
        }
    }
    return chooseSpecialFruit(candidates);
}

int FruitGroupSeveralLines::analizeScore() {
    int score = 0;
    for (const auto& angle : _angles) {
        score += angle->analizeScore();
    }
    return score;
}

void FruitGroupSeveralLines::getRemoveableFruits(FruitList& out) {
    if (FruitGroupRightAngle* angle = getFirstRemovableAngle()) {
        angle->getRemoveableFruits(out);
    }
}

void FruitGroupSeveralLines::getRemovebleLines(FruitGroupLineList& out) {
    if (FruitGroupRightAngle* angle = getFirstRemovableAngle()) {
        angle->getRemovebleLines(out);
    }
}
