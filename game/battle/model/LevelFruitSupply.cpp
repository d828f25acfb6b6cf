/*
 * Decides fruit colours from weighted entries. readRefreshList or useDefaultEntries fills the list
 * first; the draws then read it and pass the chosen colour through shift, or answer -1 when it is
 * empty. Only takeInitialColor changes an entry, by counting what it gave out.
 */
#include "game/battle/model/LevelFruitSupply.h"

#include "game/battle/model/LevelText.h"
#include "game/core/Random.h"

#include <algorithm>
#include <climits>

bool LevelFruitSupply::readRefreshList(const std::string& refreshList) {
    clear();
    for (const std::string& item : splitLevelText(refreshList, ",")) {
        std::vector<int> values;
        if (readLevelIntList(item, ":", values) && values.size() == 2) {
            addEntry(values[0], values[1]);
        }
    }
    return !_entries.empty();
}

void LevelFruitSupply::addEntry(int color, int weight) {
    // The total is the range of one draw, so it must stay an int.
    if (color < 0 || color > 5 || weight <= 0 || weight > INT_MAX - _totalWeight) {
        return;
    }
    _entries.push_back({color, weight, 0});
    _totalWeight += weight;
}

void LevelFruitSupply::useDefaultEntries() {
    clear();
    for (int color = 0; color < 5; ++color) {
        addEntry(color, 10);
    }
}

void LevelFruitSupply::clear() {
    // The colour offset is kept, since the level sets it before the refresh list is read.
    _entries.clear();
    _totalWeight = 0;
}

void LevelFruitSupply::setColorOffset(int offset) {
    // In C++ the remainder of a negative number is negative, hence the added 6: -1 becomes 5 and 7
    // becomes 1.
    _colorOffset = ((offset % 6) + 6) % 6;
}

int LevelFruitSupply::takeInitialColor() {
    RefreshEntry* kept = nullptr;
    float smallest = 0.0f;
    for (RefreshEntry& entry : _entries) {
        // Weights 20 and 10 give ratios 0 and 0 at first. Whichever goes first, three calls yield
        // two fruits of the first entry and one of the second. addEntry keeps weights above 0, so
        // the division holds.
        const float ratio = static_cast<float>(entry.generated) / static_cast<float>(entry.weight);
        if (!kept || ratio < smallest) {
            kept = &entry;
            smallest = ratio;
        } else if (ratio == smallest && getRandom(2) == 0) {
            kept = &entry;
        }
    }
    if (!kept) {
        return -1;
    }
    ++kept->generated;
    return shift(kept->color);
}

int LevelFruitSupply::drawRefreshColor() const {
    if (_entries.empty()) {
        return -1;
    }
    const int drawn = getRandom(_totalWeight);
    int sum = 0;
    for (const RefreshEntry& entry : _entries) {
        sum += entry.weight;
        // Each entry owns a stretch as long as its weight: with weights 10 and 30, draws 0 to 9
        // take the first and 10 to 39 the second.
        if (drawn < sum) {
            return shift(entry.color);
        }
    }
    // Reached only by a draw at or beyond the total weight, which then counts as the last entry.
    return shift(_entries.back().color);
}

int LevelFruitSupply::drawAnyColor() const {
    if (_entries.empty()) {
        return -1;
    }
    const int last = static_cast<int>(_entries.size()) - 1;
    // A played-back draw is not checked against its range by the random source.
    const int index = std::clamp(getRandom(last + 1), 0, last);
    return shift(_entries[static_cast<size_t>(index)].color);
}
