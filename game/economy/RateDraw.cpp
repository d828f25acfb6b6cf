/*
 * Picks an index by running sum: with weights {20, 30}, roll 19 gives 0, 20 gives 1 and 50 gives
 * -1.
 */
#include "game/economy/RateDraw.h"

#include "game/core/Random.h"

int pickByRate(const std::vector<int>& rates, int roll) {
    long long sum = 0;
    for (size_t i = 0; i < rates.size(); ++i) {
        sum += rates[i];
        if (roll < sum) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int rollPercent() {
    return getRandom(100);
}
