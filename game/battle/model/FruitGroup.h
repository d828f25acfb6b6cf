#pragma once

#include "engine/base/Ref.h"
#include "game/battle/model/Fruit.h"

// What combining a group with another did. kAbsorbed: this group took the other in and is the
// result. kReplaced: the result is another group (a new, larger one, or the argument having
// taken this one in) that takes this group's place. kNone: they share no fruit, or differ in
// colour.
struct FruitGroupCombination {
    enum Outcome { kNone, kAbsorbed, kReplaced };

    static FruitGroupCombination none() { return {}; }
    static FruitGroupCombination absorbed(FruitGroup* self) { return {kAbsorbed, self}; }
    static FruitGroupCombination replacedBy(RefPtr<FruitGroup> group) {
        return {kReplaced, std::move(group)};
    }

    explicit operator bool() const { return outcome != kNone; }

    Outcome outcome = kNone;
    // The resulting group; none for kNone.
    RefPtr<FruitGroup> group;
};

// Same-coloured fruits that a move or a refill has lined up: a line, two crossing lines or
// several crossings. Groups live for one analysis and the removal that follows it.
class FruitGroup : public engine::Ref {
public:
    ~FruitGroup() override;

    virtual const FruitList& getFruits() { return _fruits; }
    virtual void removeFruits() = 0;
    virtual Grid* getCenterGrid() { return _centerGrid; }
    virtual bool checkRemovable() = 0;
    virtual FruitGroupCombination combineWithLine(FruitGroupLine* line) = 0;
    virtual FruitGroupCombination combineWithRightAngle(FruitGroupRightAngle* angle) = 0;
    // A new, unplaced special fruit that this group makes, or none.
    virtual RefPtr<SpecialFruit> analizeSpecialFruit() = 0;
    virtual int analizeScore() = 0;
    virtual void log() {}
    virtual void getRemoveableFruits(FruitList& out) = 0;
    virtual void getRemovebleLines(FruitGroupLineList& out) = 0;

    // The colour of the first fruit, -1 for an empty group. Every fruit of a group has the
    // colour of its first, so it is kept rather than looked up.
    int getFruitColor() const { return _color; }
    bool containsFruit(const Fruit* fruit);
    // The fruit with the lowest priority; equal priorities keep their list order.
    static RefPtr<SpecialFruit>
    getFirstPrioritySpecialFruit(std::vector<RefPtr<SpecialFruit>>& list);

    virtual FruitGroupLine* asLine() { return nullptr; }
    virtual FruitGroupRightAngle* asRightAngle() { return nullptr; }
    virtual FruitGroupSeveralLines* asSeveralLines() { return nullptr; }

protected:
    FruitGroup();

    // Posts the removal of every fruit not removed yet (a match, removal type 0).
    static void removeEachFruit(const FruitList& fruits);
    // Picks the special fruit among the candidates and moves the centre grid to it.
    RefPtr<SpecialFruit> chooseSpecialFruit(std::vector<RefPtr<SpecialFruit>>& candidates);

    FruitList _fruits;
    Grid* _centerGrid = nullptr;
    int _color = -1;
};
