#pragma once

#include <vector>

// The gift draws: a roll from 0 to 99 against weights walked in order. Returns the index of
// the first weight at which the roll is below the running sum, or -1 when the weights never
// get past it.
int pickByRate(const std::vector<int>& rates, int roll);
// A fresh roll from the game's random source.
int rollPercent();
