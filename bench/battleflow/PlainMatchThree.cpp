/*
 * Plays seeded match-three games on a small array and adds up a score. Each move searches for the
 * best swap, makes it, then alternates clearing and refilling until no line is left. Empty cells
 * exist only between those two steps, so the search sees a full board. All colours come from one
 * random state, so a seed fixes the whole game and an extra draw anywhere changes what follows.
 */
#include "PlainMatchThree.h"

#include <utility>

// The state must not be 0, because shifts and xors would keep it there; the constructor turns seed
// 0 into 1.
uint32_t PlainMatchThree::nextRandom() {
    // xorshift32: cheap and the same on every machine.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    return _random;
}

void PlainMatchThree::fill() {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Only the cells to the left and below are filled so far, so they alone are checked.
            // They rule out at most two of the six colours, so a fitting one remains.
            do {
                _board[y][x] = static_cast<int8_t>(randomColour());
            } while (
                (x >= 2 && _board[y][x - 1] == _board[y][x] && _board[y][x - 2] == _board[y][x]) ||
                (y >= 2 && _board[y - 1][x] == _board[y][x] && _board[y - 2][x] == _board[y][x]));
        }
    }
}

int PlainMatchThree::matchedThrough(int x, int y) const {
    const int colour = _board[y][x];
    int left = x;
    int right = x;
    while (left > 0 && _board[y][left - 1] == colour) {
        --left;
    }
    while (right < kSize - 1 && _board[y][right + 1] == colour) {
        ++right;
    }
    int down = y;
    int up = y;
    while (down > 0 && _board[down - 1][x] == colour) {
        --down;
    }
    while (up < kSize - 1 && _board[up + 1][x] == colour) {
        ++up;
    }
    const int across = right - left + 1;
    const int along = up - down + 1;
    // The cell counts in both directions: a cross of 3 and 3 gives 6 although it covers 5 cells.
    return (across >= 3 ? across : 0) + (along >= 3 ? along : 0);
}

void PlainMatchThree::swap(int x1, int y1, int x2, int y2) {
    std::swap(_board[y1][x1], _board[y2][x2]);
}

bool PlainMatchThree::bestSwap(int& x1, int& y1, int& x2, int& y2) {
    int best = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Looking only right and up tries each neighbouring pair once.
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx >= kSize || ny >= kSize || _board[y][x] == _board[ny][nx]) {
                    continue;
                }
                // The swap is tried on the real board and undone at once, so the search leaves the
                // board as it was.
                swap(x, y, nx, ny);
                const int matched = matchedThrough(x, y) + matchedThrough(nx, ny);
                swap(x, y, nx, ny);
                // The strict comparison keeps the first of equal swaps, which makes the choice
                // repeatable.
                if (matched > best) {
                    best = matched;
                    x1 = x, y1 = y, x2 = nx, y2 = ny;
                }
            }
        }
    }
    return best > 0;
}

int PlainMatchThree::clearMatches() {
    // Marking first and clearing later lets crossing lines share a cell, which is then counted
    // once.
    std::array<std::array<bool, kSize>, kSize> marked{};
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int colour = _board[y][x];
            if (colour < 0) {
                continue;
            }
            if (x + 2 < kSize && _board[y][x + 1] == colour && _board[y][x + 2] == colour) {
                marked[y][x] = marked[y][x + 1] = marked[y][x + 2] = true;
            }
            if (y + 2 < kSize && _board[y + 1][x] == colour && _board[y + 2][x] == colour) {
                marked[y][x] = marked[y + 1][x] = marked[y + 2][x] = true;
            }
        }
    }
    int cleared = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (marked[y][x]) {
                _board[y][x] = -1;
                ++cleared;
            }
        }
    }
    return cleared;
}

void PlainMatchThree::fallAndRefill() {
    // Row 0 is the bottom: cells fall towards it, new ones enter at the top.
    for (int x = 0; x < kSize; ++x) {
        // write never passes y, so no unread cell is overwritten: 2, -1, 4 becomes 2, 4 and a new
        // colour on top.
        int write = 0;
        for (int y = 0; y < kSize; ++y) {
            if (_board[y][x] >= 0) {
                _board[write++][x] = _board[y][x];
            }
        }
        for (; write < kSize; ++write) {
            _board[write][x] = static_cast<int8_t>(randomColour());
        }
    }
}

long PlainMatchThree::playGame() {
    long score = 0;
    for (int move = 0; move < kMovesPerGame; ++move) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        while (!bestSwap(x1, y1, x2, y2)) {
            fill();
        }
        swap(x1, y1, x2, y2);
        // Later waves pay more: 3 cells in wave 1 and 4 in wave 2 give 60 + 160 = 220.
        for (int wave = 1; int cleared = clearMatches(); ++wave) {
            score += static_cast<long>(cleared) * 20 * wave;
            fallAndRefill();
        }
    }
    return score;
}
