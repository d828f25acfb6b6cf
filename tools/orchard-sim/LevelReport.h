#pragma once

#include <string>
#include <vector>

// The difficulty report: many fixed-seed plays of every level by every bot, summed up per
// level and bot, checked against the level's designed band, and written as a table (CSV,
// JSON, text) and a chart of difficulty along the map (SVG).
class LevelReport {
public:
    // What the report knows of a level beyond its plays.
    struct LevelInfo {
        int id = 0;
        std::string kind;
        // The designed band ("easy", "medium", "hard", "very-hard"; "" when unknown).
        std::string band;
        int unlockStar = 0;
        // The moves of a move limit (0 for other limits), to count the moves left.
        int moveLimit = 0;
        bool timeLimit = false;
        // The scores of one, two and three stars (none known: every win counts as no star).
        std::vector<int> starScores;
    };
    // One play's numbers.
    struct Sample {
        int level = 0; // index into the levels
        int bot = 0;   // index into the bot names
        int won = 0;
        int stuck = 0;
        int score = 0;
        int movesLeft = 0;
        int shuffles = 0;
        int frames = 0;
        // The board the play started on had a move before any shuffle.
        int firstBoardHasMove = 1;
    };
    // The main bot's mean win rate over the report's levels of one block of the map.
    struct Block {
        int first = 0; // the block's first and last level number (id - 10000)
        int last = 0;
        int levels = 0; // how many of the block's levels the report played
        double meanWinRate = 0;
    };
    struct Stats {
        int plays = 0;
        double winRate = 0;
        double meanScore = 0, p5Score = 0, p95Score = 0;
        double meanMovesLeft = 0, p5MovesLeft = 0, p95MovesLeft = 0;
        double meanShuffles = 0;
        int maxShuffles = 0;
        double meanFrames = 0;
        int stuck = 0;
        int firstBoardsWithoutMove = 0;
        // The stars of a won play on average: what a player holds once the level is won.
        double meanStarsOfWins = 0;
        // Won plays whose score reaches no star: such a win opens no level after it.
        int winsWithoutStar = 0;
    };
    // A star-locked level against the stars that the levels before it give.
    struct StarGate {
        int level = 0; // the gated level's number
        int asks = 0;
        // The main bot's stars of a win, summed over the levels before the gate.
        double earned = 0;
    };

    // The win-rate range of a band for the strong bot; false for an unknown band.
    static bool bandRange(const std::string& band, double& low, double& high);

    LevelReport(std::vector<LevelInfo> levels, std::vector<std::string> bots);

    void add(const Sample& sample);
    Stats stats(size_t level, size_t bot) const;
    const std::vector<LevelInfo>& levels() const { return _levels; }
    const std::vector<std::string>& bots() const { return _bots; }

    // A level after a hard or very hard one.
    bool isBreather(size_t level) const;
    // The strong bot's win rate lies in the level's band; true without a strong bot or band.
    bool isInBand(size_t level) const;
    int strongBot() const;
    // The bot the difficulty curve is read from: the strong one, else the last one.
    size_t mainBot() const;

    // Levels per block of the map: the curve is tuned to fall from one block to the next.
    static constexpr int kBlockSize = 20;
    // Levels on each side of a level in its moving mean.
    static constexpr int kTrendRadius = 5;
    // The blocks (by level number, so a block means the same on any level list) that hold
    // a level of the report, in map order.
    std::vector<Block> blocks() const;
    // The curve's trend: the main bot's win rate at each level, averaged over the levels
    // within kTrendRadius of it in the report (fewer at the ends), so breathers and peaks
    // even out into the climb.
    std::vector<double> trend() const;
    // The stars of a won play with this score on this level.
    int starsOf(size_t level, int score) const;
    // Every gate whose levels before it (from the first level on) are all in the report.
    std::vector<StarGate> starGates() const;

    std::string csv() const;
    std::string json() const;
    std::string svg() const;
    // The summary table for a terminal, one line per level, then the block means.
    std::string table() const;
    // The block means with each block's change from the one before; a rise of more than
    // 0.03 is marked.
    std::string blockTable() const;

private:
    // The chart's trend line and block means.
    std::string curve() const;

    std::vector<LevelInfo> _levels;
    std::vector<std::string> _bots;
    // [level][bot] -> samples
    std::vector<std::vector<std::vector<Sample>>> _samples;
};
