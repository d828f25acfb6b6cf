#include "game/core/Random.h"

#include <cstdlib>

namespace {

RandomSource* s_source = nullptr;

// r in [0, 1) in single precision, as the game has always drawn it.
float freshUnit() {
    return static_cast<float>(lrand48()) * (1.0f / 2147483648.0f);
}

// Single-precision rounding can carry r * span up to span itself, and for bounds beyond 2^24
// can round low itself downwards; the nearest value in range is the one that draw was
// closest to, so clamping keeps every other draw unchanged. An empty range gives low.
int scaled(float r, int low, int high) {
    if (high <= low) {
        return low;
    }
    // The span is taken in 64 bits (high - low overflows an int for the widest ranges) and
    // the product is clamped before it becomes an int, where an out-of-range float would be
    // undefined; for every ordinary range both steps change nothing.
    float span = static_cast<float>(static_cast<long long>(high) - low);
    double product = static_cast<double>(r * span + static_cast<float>(low));
    if (product >= static_cast<double>(high)) {
        return high - 1;
    }
    if (product < static_cast<double>(low)) {
        return low;
    }
    return static_cast<int>(product);
}

// Every call draws, even for an empty range, so that the generator's sequence and the
// recorded stream of a replay hold one number for each call the game made.
int draw(int low, int high) {
    int value = 0;
    if (s_source && s_source->takeRecordedRandom(low, high, value)) {
        return value;
    }
    value = scaled(freshUnit(), low, high);
    if (s_source) {
        s_source->onFreshRandom(low, high, value);
    }
    return value;
}

} // namespace

int getRandom(int n) {
    // The same formula as the two-bound form with low 0: r * n.
    return draw(0, n);
}

int getRandom(int low, int high) {
    return draw(low, high);
}

namespace {
long s_seed = 0;
}

void seedRandom(long seed) {
    s_seed = seed;
    srand48(seed);
}

long getRandomSeed() {
    return s_seed;
}

void setRandomSource(RandomSource* source) {
    s_source = source;
}

RandomSource* getRandomSource() {
    return s_source;
}

namespace {

template <typename Add>
void splitEach(const std::string& text, const std::string& separator, Add add) {
    if (separator.empty()) {
        add(text);
        return;
    }
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            add(text.substr(start));
            return;
        }
        add(text.substr(start, at - start));
        start = at + separator.size();
    }
}

int leadingInt(const std::string& piece) {
    return static_cast<int>(std::strtol(piece.c_str(), nullptr, 10));
}

} // namespace

void getStringListSeparateFromString(std::vector<std::string>& out, const std::string& text,
                                     const std::string& separator) {
    splitEach(text, separator, [&](std::string piece) { out.push_back(std::move(piece)); });
}

void getValueVectorSeparateFromString(engine::ValueVector& out, const std::string& text,
                                      const std::string& separator) {
    splitEach(text, separator, [&](std::string piece) { out.emplace_back(std::move(piece)); });
}

void getIntListSeparateFromString(std::vector<int>& out, const std::string& text,
                                  const std::string& separator) {
    splitEach(text, separator, [&](const std::string& piece) { out.push_back(leadingInt(piece)); });
}
