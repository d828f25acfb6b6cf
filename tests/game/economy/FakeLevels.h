#pragma once

#include "game/economy/PlayerLevelDataSource.h"

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace economy_test {

// Level records as the levels subsystem keeps them: star scores 1000, 2000, 3000. No level is
// played unless a test says which; a second chance is written into `calls` when given.
class FakeLevels : public PlayerLevelDataSource {
public:
    int currentLevelId = INT_MAX;
    std::vector<std::string>* calls = nullptr;

    struct Record {
        int star = -2;
        int maxScore = 0;
        int previoursStar = -2;
    };
    std::map<int, Record> levels;

    bool hasLevel(int id) override { return levels.count(id) > 0; }
    int getStarByScore(int, int score) override {
        return score < 1000 ? 0 : score < 2000 ? 1 : score < 3000 ? 2 : 3;
    }
    int getLevelStar(int id) override { return levels.at(id).star; }
    void setLevelStar(int id, int star) override { levels.at(id).star = star; }
    int getLevelMaxScore(int id) override { return levels.at(id).maxScore; }
    void setLevelMaxScore(int id, int score) override { levels.at(id).maxScore = score; }
    int getPrevioursStar(int id) override { return levels.at(id).previoursStar; }
    int getCurrentLevelId() override { return currentLevelId; }
    void reliveLevelLimit(int type) override {
        if (calls) {
            calls->push_back("relive " + std::to_string(type));
        }
    }
    int getTotalStar() override {
        int total = 0;
        for (const auto& [id, record] : levels) {
            total += record.star > 0 ? record.star : 0;
        }
        return total;
    }
};

} // namespace economy_test
