/*
 * Holds the steps that the kinds of fruit groups share: finding a fruit, posting removals and
 * choosing one special fruit from several. Look-ups go through the virtual getFruits(), so a group
 * that overrides it is searched by its own list.
 */
#include "game/battle/model/FruitGroup.h"

#include "game/battle/model/BattleRemoveFruitEvent.h"
#include "game/battle/model/SpecialFruit.h"

#include <algorithm>

FruitGroup::FruitGroup() = default;

FruitGroup::~FruitGroup() = default;

bool FruitGroup::containsFruit(const Fruit* fruit) {
    const FruitList& fruits = getFruits();
    return std::any_of(fruits.begin(), fruits.end(),
                       [fruit](const RefPtr<Fruit>& f) { return f.get() == fruit; });
}

RefPtr<SpecialFruit>
FruitGroup::getFirstPrioritySpecialFruit(std::vector<RefPtr<SpecialFruit>>& list) {
    if (list.empty()) {
        return nullptr;
    }
    // This reorders the caller's list. With priorities 2, 1, 1 the first of the two 1s is chosen.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a->getPriority() < b->getPriority();
    });
    return list.front();
}

void FruitGroup::removeEachFruit(const FruitList& fruits) {
    // A copy: a removal may change the groups' lists while this walk runs.
    const FruitList snapshot = fruits;
    for (const RefPtr<Fruit>& fruit : snapshot) {
        // Asked at each step and not once beforehand, since removing a special fruit can set off
        // its area and take later fruits of the snapshot with it.
        if (!fruit->getIsRemoved()) {
            BattleRemoveFruitEvent::create(fruit, BattleRemoveFruitEvent::kRemoveByMatch, nullptr)
                ->happen();
        }
    }
}

RefPtr<SpecialFruit> FruitGroup::chooseSpecialFruit(std::vector<RefPtr<SpecialFruit>>& candidates) {
    RefPtr<SpecialFruit> chosen = getFirstPrioritySpecialFruit(candidates);
    if (chosen) {
        // With no candidate the centre grid stays as it was.
        _centerGrid = chosen->getRegularGroup()->getCenterGrid();
    }
    return chosen;
}
