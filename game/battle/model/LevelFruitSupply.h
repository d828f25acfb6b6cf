#pragma once

#include <string>
#include <vector>

// The fruit colours of one level's battle: the weighted refresh entries read from the level's
// refresh list and the colour offset that shifts every colour the level data names, so that
// the same level shows a different colour assignment in every battle. Colours are 0 to 5.
class LevelFruitSupply {
public:
    struct RefreshEntry {
        int color = 0;
        int weight = 0;
        int generated = 0;
    };

    // Items "colour:weight" joined by ","; other items are ignored, and so are colours outside
    // 0 to 5 and weights of 0 or below (they could never be drawn and would divide by 0 in
    // the balance of the initial board). Answers whether any entry was usable.
    bool readRefreshList(const std::string& refreshList);
    // The five colours 0 to 4, equally weighted: the supply of a level whose list is unusable.
    void useDefaultEntries();
    void clear();

    int getColorOffset() const { return _colorOffset; }
    void setColorOffset(int offset);
    const std::vector<RefreshEntry>& getEntries() const { return _entries; }
    int getTotalWeight() const { return _totalWeight; }
    // A data colour as the battle shows it.
    int shift(int color) const { return ((color % 6) + 6 + _colorOffset) % 6; }

    // The colour of the next fruit of the initial board: the entry generated least for its
    // weight (ties drawn at random), so the board holds the colours in proportion. -1 without
    // entries.
    int takeInitialColor();
    // The colour of the next fruit a generator makes, drawn by weight; -1 without entries.
    int drawRefreshColor() const;
    // A colour of an entry chosen uniformly; -1 without entries.
    int drawAnyColor() const;

private:
    void addEntry(int color, int weight);

    std::vector<RefreshEntry> _entries;
    int _totalWeight = 0;
    int _colorOffset = 0;
};
