/*
 * Joins two crossing lines into one match and answers for it. Lines and other angles are offered
 * to the combine methods, which grow a held line in place or hand back a FruitGroupSeveralLines.
 * The queries for removal, special fruit and score read both lines as they stand at the call, so
 * they reflect that growth.
 */
#include "game/battle/model/FruitGroupRightAngle.h"

#include "game/battle/model/Fruit.h"
#include "game/battle/model/FruitGroupLine.h"
#include "game/battle/model/FruitGroupSeveralLines.h"
#include "game/battle/model/SpecialFruitArea.h"
#include "game/core/Constant.h"

FruitGroupRightAngle::FruitGroupRightAngle(FruitGroupLine* line1, FruitGroupLine* line2,
                                           Fruit* crossFruit)
    : _line1(line1), _line2(line2), _crossFruit(crossFruit) {
    _color = line1->getFruitColor();
}

FruitGroupRightAngle::~FruitGroupRightAngle() = default;

// Both lines hold the cross fruit, so it is skipped in each and added once at the end: lines of 3
// and 3 give 2 + 2 + 1 = 5 fruits. The result is the member list itself, which the next call
// rewrites.
const FruitList& FruitGroupRightAngle::getFruits() {
    _fruits.clear();
    for (FruitGroupLine* line : {_line1.get(), _line2.get()}) {
        for (const auto& fruit : line->getFruits()) {
            if (fruit.get() != _crossFruit) {
                _fruits.push_back(fruit);
            }
        }
    }
    _fruits.emplace_back(_crossFruit);
    return _fruits;
}

void FruitGroupRightAngle::removeFruits() {
    _line1->removeFruits();
    _line2->removeFruits();
}

Grid* FruitGroupRightAngle::getCenterGrid() {
    return _centerGrid ? _centerGrid : _crossFruit->getGrid();
}

bool FruitGroupRightAngle::checkRemovable() {
    return _line1->checkRemovable() || _line2->checkRemovable();
}

FruitGroupCombination FruitGroupRightAngle::combineWithLine(FruitGroupLine* line) {
    FruitGroupCombination r1 = _line1->combineWithLine(line);
    if (r1.outcome == FruitGroupCombination::kAbsorbed) {
        return FruitGroupCombination::absorbed(this);
    }
    FruitGroupCombination r2 = _line2->combineWithLine(line);
    if (r2.outcome == FruitGroupCombination::kAbsorbed) {
        return FruitGroupCombination::absorbed(this);
    }
    for (const FruitGroupCombination* r : {&r1, &r2}) {
        if (r->group && r->group->asRightAngle()) {
            return FruitGroupCombination::replacedBy(
                engine::makeRef<FruitGroupSeveralLines>(r->group->asRightAngle(), this));
        }
    }
    return FruitGroupCombination::none();
}

FruitGroupCombination FruitGroupRightAngle::combineWithSecond(const FruitGroupCombination& first,
                                                              FruitGroupLine* second) {
    // A new group of several lines takes the second line in and stays the result; this angle,
    // having absorbed the first line, answers for the second itself.
    if (first.outcome == FruitGroupCombination::kReplaced) {
        first.group->combineWithLine(second);
        return first;
    }
    return combineWithLine(second);
}

FruitGroupCombination FruitGroupRightAngle::combineWithRightAngle(FruitGroupRightAngle* other) {
    if (!other) {
        return FruitGroupCombination::none();
    }
    // Keeps the other angle's lines alive while they are combined into this one.
    RefPtr<FruitGroupRightAngle> keepOther(other);
    if (FruitGroupCombination r = combineWithLine(other->getLine2())) {
        return combineWithSecond(r, other->getLine1());
    }
    if (FruitGroupCombination r = combineWithLine(other->getLine1())) {
        return combineWithSecond(r, other->getLine2());
    }
    return FruitGroupCombination::none();
}

RefPtr<SpecialFruit> FruitGroupRightAngle::analizeSpecialFruit() {
    std::vector<RefPtr<SpecialFruit>> candidates;
    for (FruitGroupLine* line : {_line2.get(), _line1.get()}) {
        if (RefPtr<SpecialFruit> fruit = line->analizeSpecialFruit()) {
            candidates.push_back(fruit);
        }
    }
    // Both lengths include the cross fruit: 3 and 3 qualify, while 4 and 2 leave only what the
    // lines themselves offer.
    if (_line1->getFruits().size() >= 3 && _line2->getFruits().size() >= 3) {
        candidates.push_back(engine::makeAutoreleased<SpecialFruitArea>(getFruitColor(), this));
    }
    return chooseSpecialFruit(candidates);
}

int FruitGroupRightAngle::analizeScore() {
    RefPtr<SpecialFruit> special = analizeSpecialFruit();
    // The flat score applies only when the chosen fruit names this angle as its group; otherwise
    // the two lines' scores are added.
    if (special && special->getRegularGroup() == this) {
        return Constant::getInstance()->getRightAngleMatchScore();
    }
    return _line1->analizeScore() + _line2->analizeScore();
}

void FruitGroupRightAngle::getRemoveableFruits(FruitList& out) {
    if (analizeSpecialFruit()) {
        const FruitList& fruits = getFruits();
        out.insert(out.end(), fruits.begin(), fruits.end());
    } else if (_line1->checkRemovable()) {
        _line1->getRemoveableFruits(out);
    } else if (_line2->checkRemovable()) {
        _line2->getRemoveableFruits(out);
    }
}

void FruitGroupRightAngle::getRemovebleLines(FruitGroupLineList& out) {
    _line1->getRemovebleLines(out);
    _line2->getRemovebleLines(out);
}
