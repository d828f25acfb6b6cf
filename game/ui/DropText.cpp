/*
 * Turns a reward text into words by parsing it into drops, wording each by its type and joining
 * the parts with commas. A type without wording gives an empty part, which is skipped.
 */
#include "game/ui/DropText.h"

#include "game/economy/Buff.h"
#include "game/economy/Drop.h"
#include "game/economy/DropBuff.h"
#include "game/economy/DropItem.h"
#include "game/economy/Item.h"

#include <cmath>
#include <vector>

namespace {

std::string counted(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string itemWords(const DropItem& drop) {
    switch (drop.getItemType()) {
    case Item::kPineapple:
        return counted(drop.getCount(), "pineapple", "pineapples");
    case Item::kScoop:
        return counted(drop.getCount(), "scoop", "scoops");
    case Item::kFreeHand:
        return counted(drop.getCount(), "free hand", "free hands");
    default:
        return counted(drop.getCount(), "item", "items");
    }
}

std::string buffWords(const DropBuff& drop) {
    const Buff* buff = drop.getBuff();
    // The duration is in seconds and is rounded to the nearest minute.
    const int minutes = buff ? int(std::lround(buff->getDuration() / 60.0f)) : 0;
    // Only whole hours are told as hours: 7200 seconds is 120 minutes and reads "2 hours", while
    // 5400 stays "90 minutes".
    if (minutes >= 60 && minutes % 60 == 0) {
        return counted(minutes / 60, "hour", "hours") + " of unlimited energy";
    }
    return counted(minutes, "minute", "minutes") + " of unlimited energy";
}

std::string words(const Drop& drop) {
    switch (drop.getType()) {
    case Drop::kItem:
        // The casts here and for buffs are unchecked, so a drop's type must match its class.
        return itemWords(static_cast<const DropItem&>(drop));
    case Drop::kMoney:
        return std::to_string(drop.getCount()) + " gold";
    case Drop::kEnergy:
        return counted(drop.getCount(), "energy", "energy");
    case Drop::kBuff:
        return buffWords(static_cast<const DropBuff&>(drop));
    default:
        return "";
    }
}

} // namespace

std::string DropText::describe(const std::string& dropText) {
    std::vector<engine::RefPtr<Drop>> drops;
    Drop::createDropsVector(dropText, drops);
    std::string out;
    for (const auto& drop : drops) {
        const std::string part = drop ? words(*drop) : "";
        // A null drop has an empty part, so the test stops before getCount() is called on it.
        if (part.empty() || drop->getCount() <= 0) {
            continue;
        }
        // The separator goes before each part but the first, so skipped drops leave no stray
        // comma.
        out += (out.empty() ? "" : ", ") + part;
    }
    return out;
}
