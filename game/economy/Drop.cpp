/*
 * Parses reward texts into Drop objects and scales their amounts. Each kind has a row in a table
 * with its field count and a maker function; createDrop checks the fields against that row before
 * it calls the maker. createDropsVector cuts a list at its commas and sends each piece through
 * createDrop.
 */
#include "game/economy/Drop.h"

#include "engine/base/Log.h"
#include "game/economy/Buff.h"
#include "game/economy/DropBuff.h"
#include "game/economy/DropEnergy.h"
#include "game/economy/DropItem.h"
#include "game/economy/DropMoney.h"
#include "game/economy/IntegerList.h"
#include "game/economy/SaturatingInt.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* TAG = "economy";

using Fields = std::vector<int>;

struct DropKind {
    Drop::Type type;
    // Fields including the kind.
    size_t fieldCount;
    // Reads the fields without checking their number, so it may be called only once fieldCount is
    // known to be met.
    engine::RefPtr<Drop> (*make)(const Fields& fields);
};

// A new kind needs a row here, with its amount as the last counted field, because createDrop tests
// that position for a negative value.
const DropKind kKinds[] = {
    {Drop::kItem, 3,
     [](const Fields& f) -> engine::RefPtr<Drop> { return DropItem::create(f[1], f[2]); }},
    {Drop::kMoney, 3,
     [](const Fields& f) -> engine::RefPtr<Drop> { return DropMoney::create(f[1], f[2]); }},
    {Drop::kEnergy, 2,
     [](const Fields& f) -> engine::RefPtr<Drop> { return DropEnergy::create(f[1]); }},
    {Drop::kBuff, 3,
     [](const Fields& f) -> engine::RefPtr<Drop> {
         engine::RefPtr<Buff> buff = Buff::createBuff({f[1], f[2]});
         // An unknown buff type makes createBuff return null, and then the drop is null too
         // instead of wrapping nothing.
         return buff ? engine::RefPtr<Drop>(DropBuff::create(buff)) : nullptr;
     }},
};

const DropKind* findKind(Drop::Type type) {
    auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                             [type](const DropKind& k) { return k.type == type; });
    return kind == std::end(kKinds) ? nullptr : kind;
}

} // namespace

engine::RefPtr<Drop> Drop::createDrop(const std::string& text) {
    auto fields = parseIntegerList(text, ':');
    // For "1:10001:5" the front field 1 selects the item row, whose 3 fields are all present; the
    // amount is field 2, the value 5, and the maker builds DropItem(10001, 5).
    const DropKind* kind = fields ? findKind(fields->front()) : nullptr;
    // The amount is the last field the kind reads; more fields than that are ignored.
    if (!kind || fields->size() < kind->fieldCount || (*fields)[kind->fieldCount - 1] < 0) {
        ORCHARD_LOGW(TAG, "drop text \"%s\" gives no drop", text.c_str());
        return nullptr;
    }
    return kind->make(*fields);
}

void Drop::createDropsVector(const std::string& text, std::vector<engine::RefPtr<Drop>>& list) {
    size_t start = 0;
    while (true) {
        size_t cut = text.find(',', start);
        // On the last piece cut is npos, so the length is huge and substr stops at the end of the
        // text. In "1:10001:2,3:5" the first cut is at 9, and the second piece starts at 10 and
        // reads "3:5".
        if (auto drop = createDrop(text.substr(start, cut - start))) {
            list.push_back(std::move(drop));
        }
        // Tested after the piece is parsed, so the text behind the last comma is not lost.
        if (cut == std::string::npos) {
            return;
        }
        start = cut + 1;
    }
}

Drop& Drop::operator*=(float factor) {
    // A buff drop's count is a fixed 1 and its length lives in the Buff, so scaling has nothing to
    // change. Other amounts lose their fraction: 5 times 1.5 gives 7.
    if (_type != kBuff) {
        _count = truncatedToInt(static_cast<double>(_count) * factor);
    }
    return *this;
}
