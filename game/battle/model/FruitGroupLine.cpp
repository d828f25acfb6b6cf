/*
 * Gathers fruits of one colour along a row or a column and derives the centre, the score and the
 * special fruit from their number. The first fruit fixes the colour and the provisional centre,
 * the second the direction, and later fruits are measured against these. Lines that share a fruit
 * are merged when they run the same way and become a right angle when they do not.
 */
#include "game/battle/model/FruitGroupLine.h"

#include "game/battle/model/FruitGroupRightAngle.h"
#include "game/battle/model/SpecialFruitLineH.h"
#include "game/battle/model/SpecialFruitLineV.h"
#include "game/battle/model/SpecialFruitMultiColor.h"
#include "game/core/Constant.h"

#include <algorithm>

FruitGroupLine::FruitGroupLine() = default;

FruitGroupLine::~FruitGroupLine() = default;

// Answers whether the fruit belongs to the line, so one already in it gives true without being
// added twice. Only the row or column is compared, not the distance, so keeping the fruits
// adjacent is up to the caller.
bool FruitGroupLine::addFruit(Fruit* fruit) {
    if (_fruits.empty()) {
        // Most lines stay short: one allocation for the usual lengths.
        _fruits.reserve(4);
        _fruits.emplace_back(fruit);
        _centerGrid = fruit->getGrid();
        _color = fruit->getColor();
        return true;
    }
    if (fruit->getColor() != getFruitColor()) {
        return false;
    }
    if (containsFruit(fruit)) {
        return true;
    }
    const Vec2 first = _fruits.front()->getPosition();
    const Vec2 here = fruit->getPosition();
    // With a first fruit at (2, 3), one at (2, 4) shares x and makes the line vertical; one at (3,
    // 3) then counts as horizontal and is refused.
    const int candidate = here.x == first.x   ? kVertical
                          : here.y == first.y ? kHorizontal
                                              : kUnknown;
    if (_direction == kUnknown) {
        _direction = candidate;
    }
    if (candidate != _direction) {
        return false;
    }
    _fruits.emplace_back(fruit);
    return true;
}

void FruitGroupLine::clear() {
    _fruits.clear();
    _centerGrid = nullptr;
    _color = -1;
    // addFruit() sets the colour and centre anew on an empty line but not the direction. Left over
    // from a row, it would make the next column refuse its second fruit.
    _direction = kUnknown;
}

void FruitGroupLine::removeFruits() {
    if (checkRemovable()) {
        removeEachFruit(_fruits);
    }
}

Grid* FruitGroupLine::getCenterGrid() {
    // A short line keeps the grid of its first fruit as centre; from five fruits on the middle one
    // is worked out.
    if (_fruits.size() < 5) {
        return _centerGrid;
    }
    std::vector<Fruit*> sorted;
    for (const auto& fruit : _fruits) {
        sorted.push_back(fruit.get());
    }
    const bool horizontal = _direction == kHorizontal;
    // The list is in the order of adding, and merged lines append theirs, so the middle has to be
    // found by position. A copy is sorted, which leaves the order of _fruits alone. Five fruits
    // give index 2, the third; six give index 3, the fourth.
    std::stable_sort(sorted.begin(), sorted.end(), [horizontal](Fruit* a, Fruit* b) {
        return horizontal ? a->getPosition().x < b->getPosition().x
                          : a->getPosition().y < b->getPosition().y;
    });
    _centerGrid = sorted[sorted.size() / 2]->getGrid();
    return _centerGrid;
}

FruitGroupCombination FruitGroupLine::combineWithLine(FruitGroupLine* other) {
    if (!other || other->getFruitColor() != getFruitColor()) {
        return FruitGroupCombination::none();
    }
    Fruit* common = nullptr;
    for (const auto& fruit : other->getFruits()) {
        if (containsFruit(fruit.get())) {
            common = fruit.get();
            break;
        }
    }
    // Two lines of one colour without a common fruit stay separate groups, even in the same row.
    if (!common) {
        return FruitGroupCombination::none();
    }
    if (other->getDirection() != _direction) {
        return FruitGroupCombination::replacedBy(
            engine::makeRef<FruitGroupRightAngle>(this, other, common));
    }
    // By index: the other line's list is not this one's (a line holds its own fruits), and
    // only this one's grows.
    const FruitList& others = other->getFruits();
    // Fruits at x = 1, 2, 3 joined with 3, 4, 5 give five fruits and not six, because the shared
    // one is skipped. The merged line then counts as a line of five for score, centre and special
    // fruit.
    for (size_t i = 0, count = others.size(); i < count; ++i) {
        if (!containsFruit(others[i].get())) {
            _fruits.push_back(others[i]);
        }
    }
    return FruitGroupCombination::absorbed(this);
}

FruitGroupCombination FruitGroupLine::combineWithRightAngle(FruitGroupRightAngle* angle) {
    if (!angle) {
        return FruitGroupCombination::none();
    }
    // Whatever the angle makes of this line, the result is not this line.
    FruitGroupCombination made = angle->combineWithLine(this);
    return made ? FruitGroupCombination::replacedBy(made.group) : made;
}

RefPtr<SpecialFruit> FruitGroupLine::analizeSpecialFruit() {
    const size_t count = _fruits.size();
    // Three fruits or fewer make no special fruit. The line hands itself to the fruit it makes.
    if (count >= 5) {
        return engine::makeAutoreleased<SpecialFruitMultiColor>(this);
    }
    if (count != 4) {
        return nullptr;
    }
    // A horizontal line makes the fruit that clears a column, a vertical one a row.
    if (_direction == kHorizontal) {
        return engine::makeAutoreleased<SpecialFruitLineV>(getFruitColor(), this);
    }
    if (_direction == kVertical) {
        return engine::makeAutoreleased<SpecialFruitLineH>(getFruitColor(), this);
    }
    return nullptr;
}

int FruitGroupLine::analizeScore() {
    Constant* constant = Constant::getInstance();
    const size_t count = _fruits.size();
    // The score goes by steps and not per fruit: a line of seven earns the same as one of five,
    // and fewer than three earn 0.
    if (count >= 5) {
        return constant->getFiveMatchScore();
    }
    if (count == 4) {
        return constant->getFourMatchScore();
    }
    return count == 3 ? constant->getThreeMatchScore() : 0;
}

void FruitGroupLine::getRemoveableFruits(FruitList& out) {
    if (checkRemovable()) {
        // Appended without clearing, so that several groups can fill one list; a line that is not
        // removable adds nothing.
        out.insert(out.end(), _fruits.begin(), _fruits.end());
    }
}

void FruitGroupLine::getRemovebleLines(FruitGroupLineList& out) {
    if (checkRemovable()) {
        out.emplace_back(this);
    }
}
