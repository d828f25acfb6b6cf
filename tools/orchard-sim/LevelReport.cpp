/*
 * Collects the results of simulated games per level and bot and turns them into CSV, JSON and a
 * text table. Samples are kept raw in a grid indexed by level and bot, and the statistics are
 * worked out again from them on each request, so samples may be added between outputs. Judgements
 * that need a single bot use the one named "strong": difficulty bands apply to it alone, while
 * blocks, trend and star gates fall back to the last bot in the list. Levels are addressed by
 * their position in the list, and their ids matter only for numbering, blocks and gates.
 */
#include "LevelReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

// Both ends belong to the band, and neighbouring bands overlap: a win rate of 0.85 fits easy as
// well as medium.
struct Band {
    const char* name;
    double low;
    double high;
};
// Win rates of the strong bot that each band is designed for; the level sources say the same.
constexpr Band kBands[] = {
    {"easy", 0.80, 1.00}, {"medium", 0.50, 0.90}, {"hard", 0.25, 0.65}, {"very-hard", 0.08, 0.40}};
// A block may stand this much above the one before it and still count as part of the climb.
constexpr double kMaxBlockRise = 0.03;

// Picks the nearest actual value instead of interpolating. With 21 values and p = 0.05 the index
// is 0.05 * 20 = 1, the second smallest. The vector is taken by value because it gets sorted, and
// p has to lie between 0 and 1 to stay inside it.
double percentile(std::vector<int> values, double p) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t index =
        static_cast<size_t>(std::lround(p * static_cast<double>(values.size() - 1)));
    return values[index];
}

// The field may be a bool, which adds 1 or 0, so the mean of "won" is the win rate. No samples
// give 0, not a division by zero.
template <typename F>
double mean(const std::vector<LevelReport::Sample>& samples, F field) {
    if (samples.empty()) {
        return 0;
    }
    double sum = 0;
    for (const LevelReport::Sample& s : samples) {
        sum += field(s);
    }
    return sum / static_cast<double>(samples.size());
}

std::string number(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace

// On an unknown band low and high keep the caller's values.
bool LevelReport::bandRange(const std::string& band, double& low, double& high) {
    for (const Band& b : kBands) {
        if (band == b.name) {
            low = b.low;
            high = b.high;
            return true;
        }
    }
    return false;
}

// The grid is sized from the members because the parameters have been moved from by then. Members
// are initialised in the order of their declaration, so _levels and _bots must be declared before
// _samples.
LevelReport::LevelReport(std::vector<LevelInfo> levels, std::vector<std::string> bots)
    : _levels(std::move(levels)), _bots(std::move(bots)),
      _samples(_levels.size(), std::vector<std::vector<Sample>>(_bots.size())) {}

// The sample's level and bot are positions in the constructor's lists, not ids. A sample outside
// them is dropped without a message.
void LevelReport::add(const Sample& sample) {
    if (sample.level >= 0 && static_cast<size_t>(sample.level) < _levels.size() &&
        sample.bot >= 0 && static_cast<size_t>(sample.bot) < _bots.size()) {
        _samples[sample.level][sample.bot].push_back(sample);
    }
}

// Goes through the samples of one cell of the grid. The indices are not checked here, and a cell
// without samples gives zeros.
LevelReport::Stats LevelReport::stats(size_t level, size_t bot) const {
    const std::vector<Sample>& samples = _samples[level][bot];
    Stats s;
    s.plays = static_cast<int>(samples.size());
    std::vector<int> scores, left;
    for (const Sample& sample : samples) {
        scores.push_back(sample.score);
        left.push_back(sample.movesLeft);
        s.maxShuffles = std::max(s.maxShuffles, sample.shuffles);
        s.stuck += sample.stuck;
        s.firstBoardsWithoutMove += !sample.firstBoardHasMove;
    }
    s.winRate = mean(samples, [](const Sample& x) { return x.won; });
    s.meanScore = mean(samples, [](const Sample& x) { return x.score; });
    s.p5Score = percentile(scores, 0.05);
    s.p95Score = percentile(scores, 0.95);
    s.meanMovesLeft = mean(samples, [](const Sample& x) { return x.movesLeft; });
    s.p5MovesLeft = percentile(left, 0.05);
    s.p95MovesLeft = percentile(left, 0.95);
    s.meanShuffles = mean(samples, [](const Sample& x) { return x.shuffles; });
    s.meanFrames = mean(samples, [](const Sample& x) { return x.frames; });
    int wins = 0, stars = 0;
    for (const Sample& sample : samples) {
        wins += sample.won;
        // A lost game earns no stars, however high its score. Wins below the first threshold are
        // counted apart, but only on levels that have thresholds at all.
        const int won = sample.won ? starsOf(level, sample.score) : 0;
        stars += won;
        s.winsWithoutStar += sample.won && won == 0 && !_levels[level].starScores.empty();
    }
    // The average is over wins, not plays: four plays with two wins of 1 and 3 stars give 2.0.
    s.meanStarsOfWins = wins > 0 ? static_cast<double>(stars) / wins : 0;
    return s;
}

// Counts the thresholds reached, so their order does not matter. With 1000, 2000 and 3000, a score
// of 2500 gives 2.
int LevelReport::starsOf(size_t level, int score) const {
    int stars = 0;
    for (int threshold : _levels[level].starScores) {
        stars += score >= threshold;
    }
    return stars;
}

// For each level with a star gate, estimates the stars a player holds on arrival: the main bot's
// mean stars per win, summed over the levels with a lower number.
std::vector<LevelReport::StarGate> LevelReport::starGates() const {
    std::vector<StarGate> out;
    for (size_t l = 0; !_bots.empty() && l < _levels.size(); ++l) {
        // Level ids start at 10001, so 10021 is level 21.
        const int number = _levels[l].id - 10000;
        if (_levels[l].unlockStar <= 0) {
            continue;
        }
        StarGate gate{number, _levels[l].unlockStar, 0};
        int before = 0;
        for (size_t k = 0; k < _levels.size(); ++k) {
            if (_levels[k].id - 10000 < number) {
                gate.earned += stats(k, mainBot()).meanStarsOfWins;
                ++before;
            }
        }
        // A gate is reported only when each earlier level is in the report. For level 21 that
        // takes 20 levels; with fewer, the sum would be too small and the gate would look out of
        // reach.
        if (before == number - 1) {
            out.push_back(gate);
        }
    }
    return out;
}

// Looks at the level before this one in the list, not by id, so the list has to be in playing
// order.
bool LevelReport::isBreather(size_t level) const {
    return level > 0 &&
           (_levels[level - 1].band == "hard" || _levels[level - 1].band == "very-hard");
}

int LevelReport::strongBot() const {
    const auto found = std::find(_bots.begin(), _bots.end(), "strong");
    return found == _bots.end() ? -1 : static_cast<int>(found - _bots.begin());
}

// Needs at least one bot, since with none the subtraction would wrap around to a huge index.
size_t LevelReport::mainBot() const {
    const int strong = strongBot();
    return strong >= 0 ? static_cast<size_t>(strong) : _bots.size() - 1;
}

std::vector<LevelReport::Block> LevelReport::blocks() const {
    std::vector<Block> out;
    if (_bots.empty()) {
        return out;
    }
    std::vector<double> sums;
    for (size_t l = 0; l < _levels.size(); ++l) {
        const int number = _levels[l].id - 10000;
        // Integer division finds the block's first level. With a block size of 10, level 23 gives
        // 22 / 10 * 10 + 1 = 21.
        const int first = (number - 1) / kBlockSize * kBlockSize + 1;
        auto found = std::find_if(out.begin(), out.end(),
                                  [first](const Block& b) { return b.first == first; });
        if (found == out.end()) {
            out.push_back({first, first + kBlockSize - 1, 0, 0});
            sums.push_back(0);
            // push_back() may move the storage and invalidate iterators, so the iterator is taken
            // anew.
            found = out.end() - 1;
        }
        ++found->levels;
        // sums runs parallel to out, which is why the blocks are sorted only after the means have
        // been filled in.
        sums[found - out.begin()] += stats(l, mainBot()).winRate;
    }
    for (size_t b = 0; b < out.size(); ++b) {
        out[b].meanWinRate = sums[b] / out[b].levels;
    }
    std::sort(out.begin(), out.end(),
              [](const Block& a, const Block& b) { return a.first < b.first; });
    return out;
}

// A moving average of the main bot's win rates over neighbouring levels in list order. Near either
// end the window is cut short and the sum is divided by the levels really in it, so the curve does
// not sag there.
std::vector<double> LevelReport::trend() const {
    std::vector<double> rates, out;
    for (size_t l = 0; !_bots.empty() && l < _levels.size(); ++l) {
        rates.push_back(stats(l, mainBot()).winRate);
    }
    const int count = static_cast<int>(rates.size());
    for (int l = 0; l < count; ++l) {
        const int from = std::max(0, l - kTrendRadius);
        const int to = std::min(count - 1, l + kTrendRadius);
        double sum = 0;
        for (int i = from; i <= to; ++i) {
            sum += rates[i];
        }
        out.push_back(sum / (to - from + 1));
    }
    return out;
}

// Without a strong bot or a known band there is nothing to judge by, and the level passes. The
// verdict belongs to the level, so the CSV repeats it on the row of each bot.
bool LevelReport::isInBand(size_t level) const {
    double low = 0, high = 1;
    const int strong = strongBot();
    if (strong < 0 || !bandRange(_levels[level].band, low, high)) {
        return true;
    }
    const double rate = stats(level, static_cast<size_t>(strong)).winRate;
    return rate >= low && rate <= high;
}

// Writes one row per level and bot. The values below must keep the order of the header's columns.
std::string LevelReport::csv() const {
    std::ostringstream out;
    out << "level,kind,band,unlock_star,breather,bot,plays,win_rate,tries,mean_score,p5_score,"
           "p95_score,mean_moves_left,p5_moves_left,p95_moves_left,mean_shuffles,max_shuffles,"
           "mean_frames,in_band,trend,stars_of_wins,wins_without_star\n";
    const std::vector<double> curve = trend();
    for (size_t l = 0; l < _levels.size(); ++l) {
        for (size_t b = 0; b < _bots.size(); ++b) {
            const Stats s = stats(l, b);
            const LevelInfo& info = _levels[l];
            // Tries is the expected number of plays until a win: a win rate of 0.25 gives 4.00. A
            // bot that never won gets "inf", which also avoids dividing by zero.
            out << info.id << ',' << info.kind << ',' << info.band << ',' << info.unlockStar << ','
                << isBreather(l) << ',' << _bots[b] << ',' << s.plays << ',' << number(s.winRate, 3)
                << ',' << (s.winRate > 0 ? number(1.0 / s.winRate, 2) : "inf") << ','
                << number(s.meanScore, 1) << ',' << s.p5Score << ',' << s.p95Score << ','
                << number(s.meanMovesLeft, 2) << ',' << s.p5MovesLeft << ',' << s.p95MovesLeft
                << ',' << number(s.meanShuffles, 2) << ',' << s.maxShuffles << ','
                << number(s.meanFrames, 1) << ',' << isInBand(l) << ',' << number(curve[l], 3)
                << ',' << number(s.meanStarsOfWins, 2) << ',' << s.winsWithoutStar << '\n';
        }
    }
    return out.str();
}

std::string LevelReport::json() const {
    std::ostringstream out;
    out << "{\"bots\":[";
    // Here and in the lists below the comma is written before each element but the first, since
    // JSON allows none after the last.
    for (size_t b = 0; b < _bots.size(); ++b) {
        out << (b ? "," : "") << '"' << _bots[b] << '"';
    }
    out << "],\"mainBot\":\"" << (_bots.empty() ? "" : _bots[mainBot()]) << "\",\"blocks\":[";
    const std::vector<Block> all = blocks();
    for (size_t b = 0; b < all.size(); ++b) {
        out << (b ? "," : "") << "{\"first\":" << all[b].first << ",\"last\":" << all[b].last
            << ",\"levels\":" << all[b].levels
            << ",\"meanWinRate\":" << number(all[b].meanWinRate, 3) << "}";
    }
    out << "],\"levels\":[\n";
    const std::vector<double> curve = trend();
    for (size_t l = 0; l < _levels.size(); ++l) {
        const LevelInfo& info = _levels[l];
        out << (l ? ",\n" : "") << "{\"level\":" << info.id << ",\"kind\":\"" << info.kind
            << "\",\"band\":\"" << info.band << "\",\"unlockStar\":" << info.unlockStar
            << ",\"breather\":" << (isBreather(l) ? "true" : "false")
            << ",\"inBand\":" << (isInBand(l) ? "true" : "false")
            << ",\"trend\":" << number(curve[l], 3) << ",\"bots\":{";
        for (size_t b = 0; b < _bots.size(); ++b) {
            const Stats s = stats(l, b);
            out << (b ? "," : "") << '"' << _bots[b] << "\":{\"plays\":" << s.plays
                << ",\"winRate\":" << number(s.winRate, 3)
                << ",\"meanScore\":" << number(s.meanScore, 1) << ",\"p5Score\":" << s.p5Score
                << ",\"p95Score\":" << s.p95Score
                << ",\"meanMovesLeft\":" << number(s.meanMovesLeft, 2)
                << ",\"p5MovesLeft\":" << s.p5MovesLeft << ",\"p95MovesLeft\":" << s.p95MovesLeft
                << ",\"meanShuffles\":" << number(s.meanShuffles, 2)
                << ",\"maxShuffles\":" << s.maxShuffles
                << ",\"meanFrames\":" << number(s.meanFrames, 1)
                << ",\"meanStarsOfWins\":" << number(s.meanStarsOfWins, 2)
                << ",\"winsWithoutStar\":" << s.winsWithoutStar << "}";
        }
        out << "}}";
    }
    out << "\n]}\n";
    return out.str();
}

std::string LevelReport::table() const {
    std::ostringstream out;
    out << "level  kind     band       gate ";
    for (const std::string& bot : _bots) {
        char head[32];
        // Names are padded or cut to seven characters after a space, eight in all, the same width
        // as the percentage cells below.
        std::snprintf(head, sizeof head, " %7.7s", bot.c_str());
        out << head;
    }
    out << "  tries  left  shuf  check\n";
    const size_t main = mainBot();
    for (size_t l = 0; l < _levels.size(); ++l) {
        const LevelInfo& info = _levels[l];
        char line[160];
        // The temporary strings behind the c_str() calls live until the end of this statement,
        // long enough for snprintf() to copy them.
        std::snprintf(line, sizeof line, "%5d  %-7s  %-9s  %4s ", info.id - 10000,
                      info.kind.c_str(), (info.band + (isBreather(l) ? "*" : "")).c_str(),
                      info.unlockStar > 0 ? std::to_string(info.unlockStar).c_str() : "");
        out << line;
        for (size_t b = 0; b < _bots.size(); ++b) {
            std::snprintf(line, sizeof line, " %6.0f%%", stats(l, b).winRate * 100);
            out << line;
        }
        const Stats s = stats(l, main);
        std::snprintf(line, sizeof line, "  %5s  %4.1f  %4.1f  %s\n",
                      s.winRate > 0 ? number(1.0 / s.winRate, 1).c_str() : "inf", s.meanMovesLeft,
                      s.meanShuffles, isInBand(l) ? "ok" : "OUT OF BAND");
        out << line;
    }
    out << "(* a breather after a hard level; gate: the stars a star-locked level asks; tries "
           "and moves left are the "
        << _bots[main] << " bot's)\n";
    out << blockTable();
    return out.str();
}

std::string LevelReport::blockTable() const {
    std::ostringstream out;
    if (_bots.empty()) {
        return "";
    }
    out << "block    levels  " << _bots[mainBot()] << " mean  change\n";
    const std::vector<Block> all = blocks();
    for (size_t b = 0; b < all.size(); ++b) {
        char line[96];
        const std::string range = std::to_string(all[b].first) + "-" + std::to_string(all[b].last);
        // The width follows the heading: the bot's name plus the five characters of " mean", so 11
        // for "strong".
        std::snprintf(line, sizeof line, "%-7s  %6d  %*.3f", range.c_str(), all[b].levels,
                      static_cast<int>(_bots[mainBot()].size()) + 5, all[b].meanWinRate);
        out << line;
        if (b > 0) {
            // Compares with the previous block in the report, which need not be the adjacent one
            // when levels are left out. A step from 0.50 to 0.52 passes, while one to 0.54 is
            // marked as a rise.
            const double change = all[b].meanWinRate - all[b - 1].meanWinRate;
            std::snprintf(line, sizeof line, "  %+6.3f%s", change,
                          change > kMaxBlockRise ? "  RISES over the block before" : "");
            out << line;
        }
        out << '\n';
    }
    out << "(the " << _bots[mainBot()] << " bot's mean win rate over each block of " << kBlockSize
        << " levels that the report played)\n";
    for (size_t l = 0; l < _levels.size(); ++l) {
        const Stats s = stats(l, mainBot());
        if (s.winsWithoutStar > 0) {
            out << "level " << _levels[l].id - 10000 << ": " << s.winsWithoutStar << " of "
                << static_cast<int>(s.winRate * s.plays + 0.5)
                << " wins reach no star, so they open no level after it\n";
        }
    }
    // The estimate assumes one win per earlier level, without replays for more stars. Stars equal
    // to the gate are enough, and only fewer are marked.
    for (const StarGate& gate : starGates()) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "star gate at level %d asks %d stars; one win of each level before it "
                      "gives %.1f%s\n",
                      gate.level, gate.asks, gate.earned,
                      gate.earned < gate.asks ? "  OUT OF REACH" : "");
        out << line;
    }
    return out.str();
}
