#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <string>
#include <vector>

// A reward parsed from a drop text: something that, when dropped, lets the player event that
// grants it happen. Drop texts join drops by ',' and the integer fields of one drop by ':',
// the first field naming the kind:
//   1:itemType:count   2:moneyType:count   3:count (energy)   4:buffType:seconds
class Drop : public engine::Ref {
public:
    using Type = int;
    static constexpr Type kItem = 1;
    static constexpr Type kMoney = 2;
    static constexpr Type kEnergy = 3;
    static constexpr Type kBuff = 4;

    // One drop, or null for an unknown kind, too few fields, a field that is not an integer
    // or a negative amount. Fields beyond those of the kind are ignored.
    static engine::RefPtr<Drop> createDrop(const std::string& text);
    // Appends every drop of the list that reads; the others are skipped.
    static void createDropsVector(const std::string& text, std::vector<engine::RefPtr<Drop>>& list);

    virtual int getCount() const { return _count; }
    virtual Type getType() const { return _type; }
    virtual void drop() = 0;

    // Scales the amount, truncated toward zero; a buff's length is never scaled.
    Drop& operator*=(float factor);

protected:
    Drop(Type type, int count) : _type(type), _count(count) {}

private:
    Type _type;
    int _count;
};
