/*
 * Pins down the JSON form of a save from both sides: rows are encoded to text and compared
 * literally, and texts are read back value by value. Most tests switch the Base64 layer off so
 * that the JSON itself is visible. The two directions are not mirror images, since some values are
 * written as null and a null is read as -1. A change to either side can therefore make existing
 * saves read differently.
 */
#include "game/data/SaveDataJson.h"

#include "game/data/Base64Codec.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using engine::Variant;

// The file is read up to its first whitespace, as the writer never puts any in.
std::string compact(std::string json) {
    // Removes spaces and line breaks inside quoted values too, so the texts passed here must not
    // depend on them.
    std::erase_if(json, [](char c) { return c == ' ' || c == '\n'; });
    return json;
}

// The tests pass texts in and out directly, so the constructor's argument plays no part in the
// results.
std::unique_ptr<SaveDataJson> plainMedium() {
    auto medium = std::make_unique<SaveDataJson>("unused");
    medium->setEncoded(false);
    return medium;
}

// What is written depends on the type of the value as well as on its size. A double loses its
// fraction towards zero (2.75 gives 2, -2.75 gives -2), while a float keeps it and is written as
// 3.0 even when whole. 1e30 is cut to the largest 64-bit integer. A bool, an empty value, a list,
// a NaN and an infinity all become null.
TEST(SaveDataJsonTest, WritesEachValueKindAsTheFormatSays) {
    auto medium = plainMedium();
    SaveTableRows rows;
    rows["Player"][10001] = {
        {"energy", Variant(5)}, {"money1", Variant(80)}, {"energyTimer", Variant(1718000000.0)}};
    rows["Buff"][1] = {{"startTime", Variant(2.75)}, {"duration", Variant(3.5f)}};
    rows["Level"][10002] = {{"star", Variant(-2)}};
    // Added after 10002 on purpose: the text lists tables, keys and columns in sorted order, not
    // in the order they were added.
    rows["Level"][10001] = {{"star", Variant(3)}};
    rows["Odd"][7] = {{"bool", Variant(true)},
                      {"none", Variant()},
                      {"list", Variant(engine::ValueVector{Variant(1)})},
                      {"text", Variant("a\"b")},
                      {"nan", Variant(std::nan(""))},
                      {"inf", Variant(std::numeric_limits<float>::infinity())},
                      {"whole", Variant(3.0f)},
                      {"negative", Variant(-2.75)},
                      {"huge", Variant(1e30)}};
    EXPECT_EQ(medium->encodeRows(rows),
              R"({"version":1,"Buff":{"1":{"duration":3.5,"startTime":2}},)"
              R"("Level":{"10001":{"star":3},"10002":{"star":-2}},)"
              R"("Odd":{"7":{"bool":null,"huge":9223372036854775807,"inf":null,"list":null,)"
              R"("nan":null,"negative":-2,"none":null,"text":"a\"b","whole":3.0}},)"
              R"("Player":{"10001":{"energy":5,"energyTimer":1718000000,"money1":80}}})");
}

TEST(SaveDataJsonTest, EncodedFormIsOneBase64LineWithTheSaveAlphabet) {
    SaveDataJson medium("unused");
    SaveTableRows rows;
    rows["Player"][10001] = {{"energy", Variant(5)}};
    std::string text = medium.encodeRows(rows);
    // Reading stops at the first whitespace, so a line break inside the encoded text would cut the
    // save short.
    EXPECT_EQ(text.find_first_of(" \n\r\t"), std::string::npos);
    EXPECT_EQ(Base64Codec::saveFileCodec().decode(text),
              R"({"version":1,"Player":{"10001":{"energy":5}}})");
}

// This text has no version member and is still accepted as a save.
TEST(SaveDataJsonTest, ReadsEachValueKindAsTheFormatSays) {
    auto medium = plainMedium();
    medium->initSaveMediumFromText(compact(R"({"T": {
      "1": {"int": 5, "int64": 4294967296, "fraction": 3.5, "text": "x", "bool": true,
            "null": null, "list": [1], "map": {}, "exponent": 1e3, "min": -2147483648},
      "2": {"int": 1, "extra": 9}}})"));
    ASSERT_TRUE(medium->isSaveExsit());
    // An integer beyond 32 bits is read as a double, as is a number with an exponent. Kinds a save
    // cannot hold read as -1, just like a column that is absent, so a caller cannot tell these
    // cases apart.
    const std::pair<const char*, Variant> expected[] = {
        {"int", 5},           {"int64", 4294967296.0},
        {"fraction", 3.5},    {"text", "x"},
        {"bool", -1},         {"null", -1},
        {"list", -1},         {"map", -1},
        {"exponent", 1000.0}, {"min", -2147483647 - 1},
        {"absent", -1},
    };
    for (const auto& [column, value] : expected) {
        EXPECT_EQ(medium->getSaveValue("T", 1, column), value) << column;
    }
    // Columns come from the first row; a later row lacking one reads it as -1.
    std::vector<std::string> columns;
    medium->getSaveTableColumnNames("T", columns);
    // The first row has ten columns; "extra" appears only in the second row and is not listed.
    EXPECT_EQ(columns.size(), 10u);
    EXPECT_EQ(medium->getSaveValue("T", 2, "fraction"), Variant(-1));
    // A missing row and a missing table also read as -1 instead of failing.
    EXPECT_EQ(medium->getSaveValue("T", 3, "int"), Variant(-1));
    EXPECT_EQ(medium->getSaveValue("U", 1, "int"), Variant(-1));
}

// Keys stay in document order, 10003 before 10001. "x" is no number and "010" has a leading zero,
// so both are left out. "Player" is listed as a table although its value is a number, and it
// simply has no keys.
TEST(SaveDataJsonTest, ListsTablesAndKeysInDocumentOrderSkippingBadNames) {
    testing_support::LogCapture log;
    auto medium = plainMedium();
    medium->initSaveMediumFromText(compact(
        R"({"Level": {"10003": {}, "10001": {}, "x": {}, "010": {}}, "Player": 3, "Buff": {}})"));
    std::vector<std::string> tables;
    std::vector<int> keys;
    std::vector<int> none;
    medium->getSaveTableNames(tables);
    medium->getSaveTableKeyIds("Level", keys);
    medium->getSaveTableKeyIds("Player", none);
    EXPECT_EQ(tables, (std::vector<std::string>{"Level", "Player", "Buff"}));
    EXPECT_EQ(keys, (std::vector<int>{10003, 10001}));
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(log.contains("save", "\"x\" is not a key"));
}

// Covers blank texts, broken JSON, a root that is no object, and versions other than the number 1:
// a lower one, a higher one and one given as text.
TEST(SaveDataJsonTest, TextsThatAreNoSave) {
    const char* texts[] = {"",
                           "   \n",
                           "not base64 json",
                           "Q",
                           "[1,2]",
                           R"({"version":0,"Level":{}})",
                           R"({"version":"1","Level":{}})",
                           R"({"version":2,"Level":{"1":{}}})"};
    for (const char* text : texts) {
        // A new medium for each text, so that nothing read from an earlier one can hide a failure.
        SaveDataJson medium("unused");
        medium.setEncoded(false);
        medium.initSaveMediumFromText(text);
        EXPECT_FALSE(medium.isSaveExsit()) << text;
        std::vector<std::string> tables;
        medium.getSaveTableNames(tables);
        // A refused text must leave no tables behind, even where it contained one, as the last
        // three do.
        EXPECT_TRUE(tables.empty()) << text;
    }
}

} // namespace
