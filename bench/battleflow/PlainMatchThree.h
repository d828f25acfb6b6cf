#pragma once

#include <array>
#include <cstdint>

// The yardstick for the battle's speed: the same job as a move of the game's battle (choose a
// swap greedily, swap, match, let fall, refill, repeat until the board holds still) on a
// plain 9 × 9 array of six colours, with nothing the game adds (blocks, special fruits,
// events, the frame loop). Written for comparison only.
class PlainMatchThree {
public:
    static constexpr int kSize = 9;
    static constexpr int kColours = 6;
    static constexpr int kMovesPerGame = 25;

    explicit PlainMatchThree(uint32_t seed) : _random(seed ? seed : 1) { fill(); }

    // One game of kMovesPerGame moves (a board without a move is drawn afresh); the score.
    long playGame();

private:
    using Board = std::array<std::array<int8_t, kSize>, kSize>; // [y][x], -1 empty

    uint32_t nextRandom();
    int randomColour() { return static_cast<int>(nextRandom() % kColours); }
    // A new board without a line of three.
    void fill();
    // Cells in lines of three or more through (x, y), 0 for none.
    int matchedThrough(int x, int y) const;
    // The swap that matches the most cells; false when there is none.
    bool bestSwap(int& x1, int& y1, int& x2, int& y2);
    void swap(int x1, int y1, int x2, int y2);
    // Marks and clears every line of three or more; the cells cleared.
    int clearMatches();
    void fallAndRefill();

    Board _board{};
    uint32_t _random;
};
