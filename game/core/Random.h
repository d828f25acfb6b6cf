#pragma once

#include "engine/base/Variant.h"

#include <string>
#include <vector>

// The game's one random source. Every random choice of a battle is drawn here, so that a
// recorded battle can be reproduced draw for draw.
int getRandom(int n);
int getRandom(int low, int high);

// Seeds the generator; start-up calls it once. The seed last given (0 before any).
void seedRandom(long seed);
long getRandomSeed();

// The replay facility plugs in here. A source may answer a draw itself (play-back) and is
// told of every fresh draw (recording). `high` is exclusive, as for getRandom(low, high).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Returns true and sets `value` to answer the draw instead of the generator.
    virtual bool takeRecordedRandom(int low, int high, int& value) = 0;
    virtual void onFreshRandom(int low, int high, int value) = 0;
};
// Installs the source (not owned; null removes it).
void setRandomSource(RandomSource* source);
RandomSource* getRandomSource();

// List parsing: each appends to `out`, which is not cleared. Every piece is kept, empty
// ones included ("" gives one empty piece).
void getStringListSeparateFromString(std::vector<std::string>& out, const std::string& text,
                                     const std::string& separator);
void getValueVectorSeparateFromString(engine::ValueVector& out, const std::string& text,
                                      const std::string& separator);
// Each piece is read as its leading decimal integer, 0 when it has none.
void getIntListSeparateFromString(std::vector<int>& out, const std::string& text,
                                  const std::string& separator);
