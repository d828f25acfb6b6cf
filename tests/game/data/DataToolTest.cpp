/*
 * Checks the tool that turns the JSON source of the game's tables into the encoded data file and
 * back. Small sources written in the tests go through check, encode and decode, and the findings
 * are looked up as pieces of text in the report. Errors make a source unusable and stop encoding,
 * while warnings leave it usable. Two tests read the committed files instead, so they can fail
 * after a change to the data alone.
 */
#include "tools/orchard-data/DataTool.h"

#include "engine/io/FileUtils.h"
#include "game/data/Base64Codec.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Looks for a part of a line, so a finding may carry more words, such as a table name in front,
// without breaking a test.
bool mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const auto& line : lines) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Puts all findings into the failure message, so a failed check shows what the tool did report.
std::string joined(const DataTool::Report& report) {
    std::string all;
    for (const auto& line : report.errors) {
        all += "error: " + line + "\n";
    }
    for (const auto& line : report.warnings) {
        all += "warning: " + line + "\n";
    }
    return all;
}

// One table without the outer braces, so that a test can wrap it once for a clean source or list
// it twice in one object. It holds the four columns an Item needs and a row whose first cell
// repeats its key.
const char* kItem = R"("Item": {"columnNames": ["keyId", "price", "unlockLevelId", "nameChs"],
                                 "10001": [10001, "1:50", 10003, "P"]})";

// The row holds 10003 as its unlockLevelId although no other table is present, and that gives no
// finding.
TEST(DataToolTest, CleanSourceChecksWithoutFindings) {
    DataTool::Report report = DataTool::check(std::string("{") + kItem + "}");
    EXPECT_TRUE(report.ok()) << joined(report);
    EXPECT_TRUE(report.warnings.empty()) << joined(report);
}

// Each source breaks one rule, and the finding is looked for only in the list its severity names.
// A problem reported at the wrong severity therefore fails the case even when its text is right.
TEST(DataToolTest, CheckFindsWhatTheGameWouldMisread) {
    struct Case {
        const char* source;
        const char* finding;
        bool isError;
    };
    const Case cases[] = {
        {R"({"Item": {"columnNames": ["keyId", "price", "unlockLevelId"], "1": [1, "1:5", 2]}})",
         "lacks the column \"nameChs\"", true},
        {R"({"Item": {"columnNames": ["keyId", "price", "unlockLevelId", "nameChs"],
                      "1": [1, 50, 2, "n"]}})",
         "row 1, column \"price\": expected text", true},
        {R"({"Item": {"columnNames": ["keyId", "price", "unlockLevelId", "nameChs"],
                      "1": [1, "1:5", 2.5, "n"]}})",
         "column \"unlockLevelId\": expected integer", true},
        {R"({"Item": {"columnNames": ["keyId", "price", "unlockLevelId", "nameChs"],
                      "1": [1, "1:5", 2]}})",
         "row 1 does not hold 4 cells", true},
        {R"({"Item": {"columnNames": ["keyId", "price", "unlockLevelId", "nameChs"],
                      "01": [1, "1:5", 2, "n"]}})",
         "\"01\" is not a decimal key", true},
        {R"({"Item": {"columnNames": ["keyId", "price", "unlockLevelId", "nameChs"],
                      "2": [1, "1:5", 2, "n"]}})",
         "keyId differs from the row key", true},
        {R"({"Item": {"columnNames": ["keyId", "keyId"]}})", "repeated name", true},
        {R"({"Item": [], "Block": 3})", "Item: is not an object", true},
        {"[]", "root is not an object", true},
        {"{", "does not parse", true},
        {R"({"Weather": {}})", "Weather: unknown table", false},
        {R"({"Constant": {}})", "Constant: skipped by the game", false},
        {R"({"Item": {"columnNames": ["keyId", "price", "unlockLevelId", "nameChs", "colour"],
                      "1": [1, "1:5", 2, "n", 3]}})",
         "unknown column \"colour\"", false},
    };
    for (const auto& c : cases) {
        DataTool::Report report = DataTool::check(c.source);
        EXPECT_TRUE(mentions(c.isError ? report.errors : report.warnings, c.finding))
            << c.source << "\n"
            << joined(report);
        // One error is enough to make ok() false, while warnings alone leave it true.
        EXPECT_EQ(report.ok(), !c.isError) << c.source;
    }
    // Both tables have the same name in one JSON object. The check must see the second before a
    // lookup by name hides one of them.
    DataTool::Report twice = DataTool::check(std::string("{") + kItem + "," + kItem + "}");
    EXPECT_TRUE(mentions(twice.errors, "Item: the table appears twice")) << joined(twice);
}

// A price is a list of whole numbers split at colons. Spaces around a number and a minus sign are
// accepted. "1:50:" has an empty last piece, the empty text is itself one empty piece, and "1,50"
// is a single piece because a comma does not split.
TEST(DataToolTest, CheckWarnsAboutListPiecesThatAreNotWholeNumbers) {
    const std::pair<const char*, bool> texts[] = {
        {"1:50", false}, {" 1 : -50 ", false}, {"1:50:", true},
        {"1x:50", true}, {"1,50", true},       {"", true},
    };
    for (const auto& [text, warned] : texts) {
        // The text is placed between the quotes of the price cell without escaping, so a new case
        // must not contain a quote or a backslash.
        const std::string source =
            std::string(
                R"({"Item": {"columnNames": ["keyId", "price", "unlockLevelId", "nameChs"],)"
                R"( "10001": [10001, ")") +
            text + R"(", 10003, "P"]}})";
        DataTool::Report report = DataTool::check(source);
        // A bad piece is only a warning, so the source stays usable either way.
        EXPECT_TRUE(report.ok()) << joined(report);
        EXPECT_EQ(mentions(report.warnings, "not a whole number"), warned) << '"' << text << '"';
    }
}

TEST(DataToolTest, ShippedDataReadsEveryIntegerListWithoutADiscardedPiece) {
    auto source = engine::FileUtils::readFile(testing_support::sourceDir() +
                                              "/assets-src/data/Prototype.json");
    ASSERT_TRUE(source.has_value());
    DataTool::Report report = DataTool::check(*source);
    // Looks at this one warning only, so other findings in the shipped data do not fail here.
    EXPECT_FALSE(mentions(report.warnings, "not a whole number")) << joined(report);
}

TEST(DataToolTest, EncodeRefusesSourcesWithErrorsAndCompactsTheRest) {
    DataTool::Report report;
    // The row has text where keyId needs a number, and the table lacks columns, so nothing is
    // encoded and the report says why.
    EXPECT_FALSE(DataTool::encode(R"({"Item": {"columnNames": ["keyId"], "1": ["x"]}})", report));
    EXPECT_FALSE(report.ok());

    // An unknown table gives only a warning, so it is encoded. The report still comes from the
    // refused call above, and its earlier errors must not stop this one.
    auto encoded = DataTool::encode(R"({ "Weather" : { } })", report);
    ASSERT_TRUE(encoded);
    // Decoding gives back the source without its spaces: the tool writes compact JSON rather than
    // copying the text.
    EXPECT_EQ(Base64Codec::dataFileCodec().decode(*encoded), R"({"Weather":{}})");
}

// Data and save files use different codecs, and the kind tells which of them the text belongs to.
// The JSON comes back indented by two spaces for reading, although it was encoded without them.
TEST(DataToolTest, DecodeTellsDataFilesFromSaveFiles) {
    auto data = DataTool::decode(Base64Codec::dataFileCodec().encode(R"({"Level":{}})"));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->kind, "data");
    EXPECT_EQ(data->json, "{\n  \"Level\": {}\n}");
    auto save = DataTool::decode(Base64Codec::saveFileCodec().encode(R"({"Player":{"1":{}}})"));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->kind, "save");
    // Text that is no encoded document gives no result at all, rather than a result with empty
    // JSON.
    EXPECT_FALSE(DataTool::decode("plain text"));
    EXPECT_FALSE(DataTool::decode(""));
    // A document whose text is not UTF-8 is damage, even when its brackets still match.
    EXPECT_FALSE(DataTool::decode(Base64Codec::dataFileCodec().encode("{\"Le\xff\xfel\":{}}")));
}

// The game runs from the committed data file: it must be exactly what the tool makes of the
// committed source (the build encodes only into the build tree; this catches a source edited
// without regenerating, or an encoder drift).
TEST(DataToolTest, CommittedDataFileIsTheEncodedSource) {
    auto source = engine::FileUtils::readFile(testing_support::sourceDir() +
                                              "/assets-src/data/Prototype.json");
    auto committed =
        engine::FileUtils::readFile(testing_support::sourceDir() + "/publish/data/Prototype.data");
    // Both files must be there before they are dereferenced below, so these checks end the test
    // instead of letting it go on.
    ASSERT_TRUE(source);
    ASSERT_TRUE(committed);
    DataTool::Report report;
    auto encoded = DataTool::encode(*source, report);
    ASSERT_TRUE(encoded) << joined(report);
    // Stricter than encoding itself, which lets warnings pass: the committed source may have none.
    EXPECT_TRUE(report.warnings.empty()) << joined(report);
    // Compares inside EXPECT_TRUE so that a failure prints the advice below and not the full text
    // of both files. Every byte counts, including a line break at the end.
    EXPECT_TRUE(*encoded == *committed)
        << "publish/data/Prototype.data is not the encoding of assets-src/data/Prototype.json: "
           "regenerate it with `tools/assets/regenerate data` and commit it";
}

} // namespace
