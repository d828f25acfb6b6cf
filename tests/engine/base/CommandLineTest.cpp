/*
 * Checks how command-line values are parsed and refused. The static parsers take a text and a
 * range and report success, with the result in an out parameter. A CommandLine object walks the
 * arguments from front to back: next() hands out a flag, and a reader such as integer() or
 * choice() then takes the argument after it, or leaves a message in error(). The readers must
 * therefore be called in the order of argv.
 */
#include "engine/base/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::CommandLine;

TEST(CommandLineTest, NumbersAreReadWholeAndWithinTheirRange) {
    struct Row {
        const char* text;
        bool integer;
        bool number;
    };
    // The range is 0 to 100 for both parsers: 100 passes and 101 does not, 2.5 passes as a number
    // alone, and 99999999999999999999 does not fit a long long.
    const std::vector<Row> rows = {
        {"12", true, true},     {"0", true, true},     {"-5", false, false},
        {"12x", false, false},  {"abc", false, false}, {"", false, false},
        {" 12", false, false},  {"1e3", false, false}, {"99999999999999999999", false, false},
        {"2.5", false, true},   {"nan", false, false}, {"inf", false, false},
        {"-0.5", false, false}, {"100", true, true},   {"101", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        long long whole = -1;
        double real = -1;
        EXPECT_EQ(CommandLine::parseInteger(row.text, 0, 100, whole), row.integer);
        EXPECT_EQ(CommandLine::parseNumber(row.text, 0, 100, real), row.number);
        if (row.integer) {
            EXPECT_EQ(whole, std::stoll(row.text));
        }
    }
    int w = 0, h = 0;
    EXPECT_TRUE(CommandLine::parseSize("360x640", 16, 8192, w, h));
    EXPECT_EQ(w, 360);
    EXPECT_EQ(h, 640);
    // 3x4 has the right shape, but both sides are below the least size of 16.
    for (const char* size : {"360", "3x4", "360x640x2", "360x", "x640", "360x640px"}) {
        EXPECT_FALSE(CommandLine::parseSize(size, 16, 8192, w, h)) << size;
    }
}

TEST(CommandLineTest, ARefusedValueLeavesAMessageNamingTheProgramAndTheFlag) {
    const char* argv[] = {"tool", "--runs", "-5", "--bot", "smart", "--seed"};
    CommandLine line("tool", 6, argv);
    int runs = 0;
    std::string bot;
    long seed = 0;
    ASSERT_EQ(line.next(), "--runs");
    EXPECT_FALSE(line.integer("--runs", 1, 100, runs));
    EXPECT_EQ(line.error(), "tool: --runs wants a whole number from 1 to 100, not '-5'");
    // The refused -5 was used up with its flag, so the next flag follows.
    ASSERT_EQ(line.next(), "--bot");
    EXPECT_FALSE(line.choice("--bot", {"random", "greedy"}, bot));
    EXPECT_EQ(line.error(), "tool: --bot wants one of random, greedy, not 'smart'");
    ASSERT_EQ(line.next(), "--seed");
    EXPECT_FALSE(line.integer("--seed", 0L, 10L, seed));
    EXPECT_EQ(line.error(), "tool: --seed needs a value");
    EXPECT_TRUE(line.atEnd());
    EXPECT_FALSE(line.asksForHelp());
}

TEST(CommandLineTest, PathsMustNameAFolderOrAFileInOne) {
    const char* argv[] = {"tool", "/", "/no/such/folder", "/tmp/out.png", "/no/such/out.png",
                          "/tmp"};
    CommandLine line("tool", 6, argv);
    std::string path;
    // No flag is read from argv here, the name just goes into the message; each reader takes the
    // next path in turn, from / to /tmp.
    EXPECT_TRUE(line.folder("--dir", path));
    EXPECT_EQ(path, "/");
    EXPECT_FALSE(line.folder("--dir", path));
    EXPECT_NE(line.error().find("--dir"), std::string::npos);
    EXPECT_TRUE(line.outputFile("--out", path));
    EXPECT_FALSE(line.outputFile("--out", path));
    EXPECT_FALSE(line.outputFile("--out", path)) << "a folder is no file to write";
    EXPECT_NE(line.error().find("--out"), std::string::npos);
}
