// The chart of the difficulty report: win rate along the map, level by level, over the band
// each level was designed for, with breathers and star gates marked, and the climb drawn
// through it: the trend (a moving mean) and the mean of each block.
#include "LevelReport.h"

#include <cstdio>
#include <sstream>
#include <string>

namespace {

// Layout in pixels. The left margin holds the percent labels and the top margin the title and the
// star numbers of the gates; svg() and curve() both place things from these values, so the two
// stay aligned.
constexpr int kLeft = 60;
constexpr int kTop = 50;
constexpr int kPlotHeight = 300;
// Width of one level's column: the level at index l covers kLeft + l * kStep up to the next
// column, and its points sit in the middle.
constexpr int kStep = 10;
constexpr const char* kBotColours[] = {"#1f5fbf", "#d9412b", "#7a7a7a", "#2f9b2f"};
constexpr const char* kTrendColour = "#222222";

// The last return serves "very-hard" and also every name not matched above. svg() asks only for
// bands that bandRange() accepted and for the four names of its legend.
const char* bandColour(const std::string& band) {
    if (band == "easy") {
        return "#cfeccf";
    }
    if (band == "medium") {
        return "#fdf0b8";
    }
    if (band == "hard") {
        return "#fbd3b0";
    }
    return "#f5b8c0";
}

// SVG's y grows downwards, so the rate is turned over: 1.0 lands on 50 (the plot's top), 0.75 on
// 125 and 0.0 on 350.
double yOf(double rate) {
    return kTop + (1.0 - rate) * kPlotHeight;
}

// Formats with the argument types as given: every format below is a literal at its call.
template <typename... Args>
std::string fmt(const char* format, Args... args) {
    // snprintf cuts longer text off at 255 characters without a sign, so each call formats one or
    // two short elements. Bot and band names are streamed in by the callers instead of passing
    // through here.
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

} // namespace

// Builds the chart back to front, because SVG paints later elements over earlier ones: band
// rectangles, grid, level marks, bot lines, then the trend and block means, with the legend in the
// 160 pixels right of the plot. Columns follow the order of _levels, whatever their ids.
std::string LevelReport::svg() const {
    const int count = static_cast<int>(_levels.size());
    const int width = kLeft + count * kStep + 160;
    const int height = kTop + kPlotHeight + 70;
    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" font-family=\"DejaVu Sans\" font-size=\"11\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n"
        << "<text x=\"" << kLeft << "\" y=\"22\" font-size=\"15\" font-weight=\"bold\">"
        << "Win rate per level along the map, over each level's designed band, and the climb's "
           "trend</text>\n";
    for (int l = 0; l < count; ++l) {
        double low = 0, high = 1;
        const double x = kLeft + l * kStep;
        // A level with an unknown band gets no rectangle and leaves the white background. The
        // upper rate gives the rectangle's top edge: a range of 0.4 to 0.6 would start at y 170
        // and be 60 high.
        if (bandRange(_levels[l].band, low, high)) {
            out << fmt("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" ", x, yOf(high),
                       kStep * 1.0, yOf(low) - yOf(high))
                << "fill=\"" << bandColour(_levels[l].band) << "\"/>\n";
        }
    }
    // Five grid lines, 0% to 100%. The label's baseline lies 4 pixels lower than its line so that
    // the digits look centred on it.
    for (int p = 0; p <= 100; p += 25) {
        out << fmt("<line x1=\"%d\" x2=\"%d\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"#dddddd\"/>", kLeft,
                   kLeft + count * kStep, yOf(p / 100.0), yOf(p / 100.0))
            << fmt("<text x=\"%d\" y=\"%.1f\" text-anchor=\"end\">%d%%</text>\n", kLeft - 6,
                   yOf(p / 100.0) + 4, p);
    }
    for (int l = 0; l < count; ++l) {
        const double x = kLeft + l * kStep + kStep / 2.0;
        // The dashed line stands on the column's left edge, the border between the gated level and
        // the one before it, while the star number is centred over the level itself.
        if (_levels[l].unlockStar > 0) {
            out << fmt("<line x1=\"%.1f\" x2=\"%.1f\" y1=\"%d\" y2=\"%d\" stroke=\"#6d3fc4\" "
                       "stroke-dasharray=\"4 3\"/>",
                       x - kStep / 2.0, x - kStep / 2.0, kTop - 8, kTop + kPlotHeight)
                << fmt("<text x=\"%.1f\" y=\"%d\" fill=\"#6d3fc4\" text-anchor=\"middle\">"
                       "&#9733;%d</text>\n",
                       x, kTop - 11, _levels[l].unlockStar);
        }
        // A triangle with its tip up, 4 pixels under the plot; the relative path goes from the tip
        // to the right corner, then 8 back to the left.
        if (isBreather(l)) {
            out << fmt("<path d=\"M%.1f %d l4 8 h-8 z\" fill=\"#2f9b2f\"/>\n", x,
                       kTop + kPlotHeight + 4);
        }
        // The labels count positions in the report, not level numbers: with levels 10021 to 10040
        // the label 10 stands under level 10030.
        if ((l + 1) % 10 == 0) {
            out << fmt("<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\">%d</text>\n", x,
                       kTop + kPlotHeight + 26, l + 1);
        }
    }
    for (size_t b = 0; b < _bots.size(); ++b) {
        // A fifth bot would start the colours over again.
        const char* colour = kBotColours[b % 4];
        out << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"1.5\" points=\"";
        for (int l = 0; l < count; ++l) {
            out << fmt("%.1f,%.1f ", kLeft + l * kStep + kStep / 2.0, yOf(stats(l, b).winRate));
        }
        out << "\"/>\n";
        // The bot test is part of the loop condition, so the circles are drawn for the strong bot
        // alone, the one isInBand() judges. A level outside its band gets a larger red circle.
        for (int l = 0; static_cast<int>(b) == strongBot() && l < count; ++l) {
            const bool in = isInBand(l);
            out << fmt("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" ",
                       kLeft + l * kStep + kStep / 2.0, yOf(stats(l, b).winRate), in ? 2.5 : 4.0)
                << "fill=\"" << (in ? colour : "#ff0000") << "\"/>\n";
        }
        out << fmt("<rect x=\"%d\" y=\"%.1f\" width=\"14\" height=\"3\" ",
                   kLeft + count * kStep + 16, kTop + 10 + b * 18.0)
            << "fill=\"" << colour << "\"/>"
            << fmt("<text x=\"%d\" y=\"%.1f\">", kLeft + count * kStep + 36, kTop + 15 + b * 18.0)
            << _bots[b] << " bot</text>\n";
    }
    // Drawn after the bot lines so that the trend and the block means lie on top of them.
    out << curve();
    const char* legend[] = {"easy", "medium", "hard", "very-hard"};
    for (int i = 0; i < 4; ++i) {
        // The band rows start below the bot rows, which take 18 pixels each: with two bots at 146,
        // 164, 182 and 200. The block of marks after them then starts at 236, so a further legend
        // row needs both offsets moved.
        const double y = kTop + 60 + _bots.size() * 18.0 + i * 18.0;
        out << fmt("<rect x=\"%d\" y=\"%.1f\" width=\"14\" height=\"12\" ",
                   kLeft + count * kStep + 16, y)
            << "fill=\"" << bandColour(legend[i]) << "\"/>"
            << fmt("<text x=\"%d\" y=\"%.1f\">", kLeft + count * kStep + 36, y + 10) << legend[i]
            << " band</text>\n";
    }
    const double y = kTop + 150 + _bots.size() * 18.0;
    out << fmt("<path d=\"M%d %.1f l4 8 h-8 z\" fill=\"#2f9b2f\"/>", kLeft + count * kStep + 23, y)
        << fmt("<text x=\"%d\" y=\"%.1f\">breather</text>\n", kLeft + count * kStep + 36, y + 9)
        << fmt("<text x=\"%d\" y=\"%.1f\" fill=\"#6d3fc4\">&#9733;N star gate</text>\n",
               kLeft + count * kStep + 16, y + 30)
        << fmt("<circle cx=\"%d\" cy=\"%.1f\" r=\"4\" fill=\"#ff0000\"/>",
               kLeft + count * kStep + 23, y + 48)
        << fmt("<text x=\"%d\" y=\"%.1f\">out of band</text>\n", kLeft + count * kStep + 36, y + 52)
        << fmt("<rect x=\"%d\" y=\"%.1f\" width=\"14\" height=\"3\" fill=\"%s\"/>",
               kLeft + count * kStep + 16, y + 67, kTrendColour)
        << fmt("<text x=\"%d\" y=\"%.1f\">trend (mean of %d)</text>\n", kLeft + count * kStep + 36,
               y + 72, 2 * kTrendRadius + 1)
        << fmt("<line x1=\"%d\" x2=\"%d\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
               "stroke-dasharray=\"6 3\"/>",
               kLeft + count * kStep + 16, kLeft + count * kStep + 30, y + 88, y + 88, kTrendColour)
        << fmt("<text x=\"%d\" y=\"%.1f\">block mean</text>\n", kLeft + count * kStep + 36, y + 92)
        << fmt("<text x=\"%.1f\" y=\"%d\" text-anchor=\"middle\">level</text>\n",
               kLeft + count * kStep / 2.0, kTop + kPlotHeight + 44)
        << "</svg>\n";
    return out.str();
}

// Returns elements without an svg root of their own; svg() inserts them into its document. The
// trend has one point per level, in the same order as _levels.
std::string LevelReport::curve() const {
    std::ostringstream out;
    const std::vector<double> line = trend();
    out << "<polyline fill=\"none\" stroke=\"" << kTrendColour
        << "\" stroke-width=\"3\" stroke-opacity=\"0.8\" points=\"";
    for (size_t l = 0; l < line.size(); ++l) {
        out << fmt("%.1f,%.1f ", kLeft + l * kStep + kStep / 2.0, yOf(line[l]));
    }
    out << "\"/>\n";
    for (const Block& block : blocks()) {
        // The block's levels as the chart places them (in the report's order).
        int from = -1, to = -1;
        // Finds the first and last column that hold a level of this block. blocks() returns only
        // blocks with a level in the report, so both get set. If the report's order scatters a
        // block, its line spans the columns between as well.
        for (size_t l = 0; l < _levels.size(); ++l) {
            const int number = _levels[l].id - 10000;
            if (number >= block.first && number <= block.last) {
                from = from < 0 ? static_cast<int>(l) : from;
                to = static_cast<int>(l);
            }
        }
        const double y = yOf(block.meanWinRate);
        // The line runs from the left edge of the first column to the right edge of the last, so
        // even a single level gets a visible line: index 20 alone gives x 260 to 270, with the
        // label centred on 265. The white stroke, painted under the fill, keeps the number
        // readable over the curves.
        out << fmt("<line x1=\"%d\" x2=\"%d\" y1=\"%.1f\" y2=\"%.1f\" stroke=\"%s\" "
                   "stroke-width=\"1.5\" stroke-dasharray=\"6 3\"/>",
                   kLeft + from * kStep, kLeft + (to + 1) * kStep, y, y, kTrendColour)
            << fmt("<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\" font-weight=\"bold\" "
                   "stroke=\"#ffffff\" "
                   "stroke-width=\"3\" paint-order=\"stroke\" "
                   "fill=\"%s\">%.2f</text>\n",
                   kLeft + (from + to + 1) * kStep / 2.0, y - 5, kTrendColour, block.meanWinRate);
    }
    return out.str();
}
