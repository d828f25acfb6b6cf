// The difficulty report's climb along the map: the mean win rate of each block of 20 levels
// and the moving mean through the levels, read from the strong bot, on a small made-up set
// of levels whose win rates are known.
#include "LevelReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kPlays = 20;

// A report of the levels with these numbers, the strong bot winning `strongWins[i]` of
// kPlays plays of level i and the greedy bot never winning (so a curve read from the wrong
// bot shows).
LevelReport reportOf(const std::vector<int>& numbers, const std::vector<int>& strongWins) {
    std::vector<LevelReport::LevelInfo> levels;
    for (int number : numbers) {
        LevelReport::LevelInfo info;
        info.id = 10000 + number;
        info.band = "medium";
        levels.push_back(info);
    }
    LevelReport report(levels, {"greedy", "strong"});
    for (size_t l = 0; l < numbers.size(); ++l) {
        for (int play = 0; play < kPlays; ++play) {
            LevelReport::Sample sample;
            sample.level = static_cast<int>(l);
            sample.bot = 1;
            sample.won = play < strongWins[l];
            report.add(sample);
            sample.bot = 0;
            sample.won = 0;
            report.add(sample);
        }
    }
    return report;
}

std::vector<int> range(int first, int last) {
    std::vector<int> out;
    for (int n = first; n <= last; ++n) {
        out.push_back(n);
    }
    return out;
}

TEST(LevelReportCurve, BlocksAreTheStrongBotsMeansPerTwentyLevelNumbers) {
    // Levels 18 to 43: three of the first block, all of the second, three of the third.
    const std::vector<int> numbers = range(18, 43);
    std::vector<int> wins;
    for (int n : numbers) {
        wins.push_back(n <= 20 ? 18 : n <= 40 ? (n % 2 ? 10 : 14) : 8);
    }
    const std::vector<LevelReport::Block> blocks = reportOf(numbers, wins).blocks();
    ASSERT_EQ(blocks.size(), 3u);
    const int expected[][3] = {{1, 20, 3}, {21, 40, 20}, {41, 60, 3}};
    const double means[] = {0.9, 0.6, 0.4};
    for (size_t b = 0; b < 3; ++b) {
        EXPECT_EQ(blocks[b].first, expected[b][0]) << b;
        EXPECT_EQ(blocks[b].last, expected[b][1]) << b;
        EXPECT_EQ(blocks[b].levels, expected[b][2]) << b;
        EXPECT_NEAR(blocks[b].meanWinRate, means[b], 1e-9) << b;
    }
}

TEST(LevelReportCurve, BlocksComeInMapOrderWhateverTheListsOrder) {
    const std::vector<LevelReport::Block> blocks =
        reportOf({45, 3, 44, 1}, {4, 20, 8, 10}).blocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].first, 1);
    EXPECT_NEAR(blocks[0].meanWinRate, 0.75, 1e-9);
    EXPECT_EQ(blocks[1].first, 41);
    EXPECT_NEAR(blocks[1].meanWinRate, 0.3, 1e-9);
}

TEST(LevelReportCurve, TrendIsTheMeanOfElevenLevelsNarrowingAtTheEnds) {
    // A saw-tooth: every third level a hard one the bot wins 4 times in 20, else 16.
    const std::vector<int> numbers = range(1, 30);
    std::vector<int> wins;
    std::vector<double> rates;
    for (size_t i = 0; i < numbers.size(); ++i) {
        wins.push_back(i % 3 == 2 ? 4 : 16);
        rates.push_back(wins.back() / static_cast<double>(kPlays));
    }
    const std::vector<double> trend = reportOf(numbers, wins).trend();
    ASSERT_EQ(trend.size(), numbers.size());
    const struct {
        size_t level, from, to;
    } cases[] = {{0, 0, 5}, {3, 0, 8}, {5, 0, 10}, {14, 9, 19}, {27, 22, 29}, {29, 24, 29}};
    for (const auto& c : cases) {
        double sum = 0;
        for (size_t i = c.from; i <= c.to; ++i) {
            sum += rates[i];
        }
        EXPECT_NEAR(trend[c.level], sum / (c.to - c.from + 1), 1e-9) << "level " << c.level;
    }
    // The teeth even out: the trend stays within the band the saw-tooth swings across.
    for (double t : trend) {
        EXPECT_GT(t, 0.5);
        EXPECT_LT(t, 0.7);
    }
}

TEST(LevelReportCurve, TheBlockTableMarksOnlyARiseOfMoreThanThreeHundredths) {
    // Block means 0.90, 0.75 (a fall), 0.80 (a rise of 0.05), 0.80 (flat), 0.75.
    std::vector<int> numbers, wins;
    const int perBlock[] = {18, 15, 16, 16, 15};
    for (int b = 0; b < 5; ++b) {
        numbers.push_back(b * 20 + 1);
        wins.push_back(perBlock[b]);
    }
    const std::string table = reportOf(numbers, wins).blockTable();
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = table.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(table.substr(start, end - start));
    }
    ASSERT_GE(lines.size(), 6u) << table;
    EXPECT_NE(lines[1].find("0.900"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("-0.150"), std::string::npos) << lines[2];
    for (size_t l = 1; l <= 5; ++l) {
        EXPECT_EQ(lines[l].find("RISES") != std::string::npos, l == 3) << lines[l];
    }
}

TEST(LevelReportCurve, TheFilesCarryTheBlocksAndTheTrend) {
    const LevelReport report = reportOf({1, 2, 21}, {20, 10, 6});
    const std::string json = report.json();
    EXPECT_NE(json.find("\"blocks\":[{\"first\":1,\"last\":20,\"levels\":2,\"meanWinRate\":0.750},"
                        "{\"first\":21,\"last\":40,\"levels\":1,\"meanWinRate\":0.300}]"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"trend\":0.600"), std::string::npos) << json;
    const std::string csv = report.csv();
    const std::string head = csv.substr(0, csv.find('\n'));
    EXPECT_EQ(head.substr(head.size() - 38), ",trend,stars_of_wins,wins_without_star");
    // The last row, level 21's strong bot: out of its band, the trend of all three, no stars.
    const std::string last = csv.substr(csv.rfind('\n', csv.size() - 2) + 1);
    EXPECT_EQ(last.substr(0, 22), "10021,,medium,0,0,stro") << last;
    EXPECT_EQ(last.substr(last.size() - 16), ",0,0.600,0.00,0\n") << last;
    const std::string svg = report.svg();
    EXPECT_NE(svg.find(">0.75</text>"), std::string::npos);
    EXPECT_NE(svg.find(">0.30</text>"), std::string::npos);
}

TEST(LevelReportCurve, AStarGateCountsTheStarsOfAWinOfEveryLevelBeforeIt) {
    struct Play {
        int score;
        int won;
    };
    const auto gatesOf = [](const std::vector<int>& numbers, int asks) {
        std::vector<LevelReport::LevelInfo> levels;
        for (int number : numbers) {
            LevelReport::LevelInfo info;
            info.id = 10000 + number;
            info.starScores = {100, 200, 300};
            info.unlockStar = number == 3 ? asks : 0;
            levels.push_back(info);
        }
        LevelReport report(levels, {"strong"});
        // Level 1: wins of 3 and 1 stars and a loss with a three-star score (no stars);
        // level 2: a win of 2 stars.
        const std::vector<std::vector<Play>> plays = {{{300, 1}, {100, 1}, {500, 0}}, {{250, 1}}};
        for (size_t l = 0; l < numbers.size(); ++l) {
            const int n = numbers[l] - 1;
            for (const Play& play : n < 2 ? plays[n] : std::vector<Play>{{0, 0}}) {
                LevelReport::Sample sample;
                sample.level = static_cast<int>(l);
                sample.score = play.score;
                sample.won = play.won;
                report.add(sample);
            }
        }
        return report;
    };
    const LevelReport reachable = gatesOf({1, 2, 3}, 4);
    ASSERT_EQ(reachable.starGates().size(), 1u);
    EXPECT_EQ(reachable.starGates()[0].level, 3);
    EXPECT_NEAR(reachable.starGates()[0].earned, 4.0, 1e-9);
    EXPECT_EQ(reachable.blockTable().find("OUT OF REACH"), std::string::npos);
    EXPECT_NE(gatesOf({1, 2, 3}, 5)
                  .blockTable()
                  .find("asks 5 stars; one win of each level "
                        "before it gives 4.0  OUT OF REACH"),
              std::string::npos);
    // Without level 2 the report cannot tell.
    EXPECT_TRUE(gatesOf({1, 3}, 4).starGates().empty());
}

TEST(LevelReportCurve, AWinBelowTheFirstStarIsCountedAndNamed) {
    LevelReport::LevelInfo info;
    info.id = 10007;
    info.starScores = {1000, 2000, 3000};
    LevelReport report({info}, {"strong"});
    // Two wins, one short of the first star, and a loss short of it too (not a win).
    for (const auto& [score, won] : {std::pair{1500, 1}, {900, 1}, {400, 0}}) {
        LevelReport::Sample sample;
        sample.score = score;
        sample.won = won;
        report.add(sample);
    }
    EXPECT_EQ(report.stats(0, 0).winsWithoutStar, 1);
    EXPECT_NEAR(report.stats(0, 0).meanStarsOfWins, 0.5, 1e-9);
    EXPECT_NE(report.blockTable().find("level 7: 1 of 2 wins reach no star"), std::string::npos)
        << report.blockTable();
}

} // namespace
