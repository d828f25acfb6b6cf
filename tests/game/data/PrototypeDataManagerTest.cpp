/*
 * Tests the way from table text to typed records: a PrototypeDataJson source reads the JSON, the
 * loader builds one record per row, and the singleton PrototypeDataManager serves them by table
 * name and key. The early tests cover lookups, duplicates, damaged input and agreement between the
 * two ways of reading a document. The last ones load a file on a worker thread, where records and
 * the delegate call arrive only while frames run on the main thread. Because the manager is shared
 * by the whole process, the fixture destroys it after each test.
 */
#include "game/data/PrototypeDataManager.h"

#include "engine/base/Director.h"
#include "engine/io/FileUtils.h"
#include "game/data/Base64Codec.h"
#include "game/data/BlockData.h"
#include "game/data/PrototypeDataJson.h"
#include "game/data/PrototypeDataManagerDelegate.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

namespace {

using engine::Variant;
using testing_support::LogCapture;
using testing_support::TempDir;

// Smallest useful document, shared by many tests. Its length matters to the encoded test below,
// which needs a multiple of three bytes.
const char* kTwoBlocks = R"({
  "Block": {"columnNames": ["keyId", "score"], "1": [1, 10], "2": [2, 20]}
})";

class PrototypeDataManagerTest : public ::testing::Test {
protected:
    // A table that is already loaded is not replaced by a later load, so a manager left over from
    // one test would hide the data of the next.
    void TearDown() override { PrototypeDataManager::destoryInstance(); }

    PrototypeDataManager* manager() { return PrototypeDataManager::getInstance(); }

    // Sorting keeps the tests independent of the order in which the manager lists its keys.
    std::vector<int> sortedKeys(const std::string& table) {
        auto keys = manager()->getAllDataEntityKeyIdsInTable(table);
        std::sort(keys.begin(), keys.end());
        return keys;
    }

    // Gives -999 when the row is missing or is not a BlockData. That stays distinct from -1, which
    // a present row gives for a cell that cannot be read.
    int blockScore(int key) {
        auto* block = dynamic_cast<BlockData*>(manager()->getDataEntity("Block", key));
        return block ? block->getScore() : -999;
    }
};

TEST_F(PrototypeDataManagerTest, RowsBecomeRecordsUnderTheirKeys) {
    manager()->loadFromJsonString(kTwoBlocks);
    EXPECT_EQ(sortedKeys("Block"), (std::vector<int>{1, 2}));
    EXPECT_EQ(manager()->getDataEntityCountInTable("Block"), 2);
    EXPECT_EQ(blockScore(1), 10);
    EXPECT_EQ(blockScore(2), 20);
    EXPECT_EQ(manager()->getDataEntity("Block", 2)->getKeyId(), 2);
}

TEST_F(PrototypeDataManagerTest, MissingTablesAndRowsFindNothing) {
    manager()->loadFromJsonString(kTwoBlocks);
    EXPECT_EQ(manager()->getDataEntity("Block", 3), nullptr);
    // A table that was not loaded behaves like a missing row: null, an empty key list or a count
    // of zero.
    EXPECT_EQ(manager()->getDataEntity("Level", 10001), nullptr);
    EXPECT_TRUE(manager()->getAllDataEntityKeyIdsInTable("Level").empty());
    EXPECT_EQ(manager()->getDataEntityCountInTable("Level"), 0);
}

TEST_F(PrototypeDataManagerTest, ConstantAndUnknownTablesAreSkipped) {
    manager()->loadFromJsonString(R"({
      "Constant": {"columnNames": ["keyId", "value"], "1": [1, 99]},
      "Weather": {"columnNames": ["keyId"], "1": [1]},
      "Item": {"columnNames": ["keyId", "price"], "10001": [10001, "1:50"]}
    })");
    // Both skipped tables hold a well-formed row 1, so the zero counts come from the table name
    // and not from bad data. Item after them still loads.
    EXPECT_EQ(manager()->getDataEntityCountInTable("Constant"), 0);
    EXPECT_EQ(manager()->getDataEntityCountInTable("Weather"), 0);
    EXPECT_EQ(manager()->getDataEntityCountInTable("Item"), 1);
}

TEST_F(PrototypeDataManagerTest, LaterRowWithTheSameKeyWinsAndTheFirstTableStays) {
    manager()->loadFromJsonString(R"({
      "Block": {"columnNames": ["keyId", "score"], "1": [1, 10], "1": [1, 11]},
      "Block": {"columnNames": ["keyId", "score"], "1": [1, 99], "5": [5, 50]}
    })");
    // Key 5 is absent because the second Block table is ignored as a whole; its new rows are not
    // merged into the first one.
    EXPECT_EQ(sortedKeys("Block"), (std::vector<int>{1}));
    EXPECT_EQ(blockScore(1), 11);
    // A second load does not replace a table that is already there.
    manager()->loadFromJsonString(R"({"Block": {"columnNames": ["keyId", "score"], "1": [1, 7]}})");
    EXPECT_EQ(blockScore(1), 11);
}

TEST_F(PrototypeDataManagerTest, CellKindsReachTheSourceAsTheFormatSays) {
    PrototypeDataJson source;
    // The text below is plain JSON, so Base64 decoding is switched off before it is handed over.
    source.setEncoded(false);
    source.initDataSourceFromText(R"({"T": {
      "columnNames": ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k"],
      "1": [true, null, [1, 2], {"x": 1}, 3.5, "3.5", 7, 4294967296, -2147483648, 3.0]
    }})");
    // Listed in column order, because the walk below pairs cells with this list by index.
    // Booleans, null, arrays and objects all read as -1. 4294967296 is 2 to the 32nd and does not
    // fit either. The lowest int is written as a subtraction because 2147483648 is no int literal.
    const std::pair<const char*, engine::Variant> expected[] = {
        {"a", -1},
        {"b", -1},
        {"c", -1},
        {"d", -1},
        {"e", 3.5},
        {"f", "3.5"},
        {"g", 7},
        {"h", -1}, // beyond 32 bits
        {"i", -2147483647 - 1},
        {"j", 3.0}, // a fraction, even if zero, makes a double
        {"k", -1},  // missing at the end of a short row
    };
    // The loader's walk over the rows sees the same cells as the cell-by-cell queries.
    std::vector<engine::Variant> walked;
    // Only row 1 is collected. The index runs to eleven although the row has ten cells, which also
    // checks that cell() answers past the end of a short row.
    source.visitTableRows("T", [&](int key, const PrototypeDataSource::RowCells& cells) {
        for (size_t i = 0; key == 1 && i < std::size(expected); ++i) {
            CellView view = cells.cell(i);
            // Text is copied into a string of its own, so walked can be compared after the walk
            // has ended.
            walked.push_back(view.kind == CellView::Kind::Text     ? Variant(std::string(view.text))
                             : view.kind == CellView::Kind::Double ? Variant(view.number)
                                                                   : Variant(view.integer));
        }
    });
    ASSERT_EQ(walked.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& [column, value] = expected[i];
        EXPECT_EQ(source.getTableColumnValue("T", 1, column), value) << column;
        EXPECT_EQ(walked[i], value) << column;
    }
    // A missing row and an unknown column give the same -1 as an unreadable cell, so callers
    // cannot tell these apart by value.
    EXPECT_EQ(source.getTableColumnValue("T", 2, "a"), engine::Variant(-1));
    EXPECT_EQ(source.getTableColumnValue("T", 1, "z"), engine::Variant(-1));
}

TEST_F(PrototypeDataManagerTest, SourceListsTablesKeysAndColumnsInFileOrder) {
    PrototypeDataJson source;
    source.setEncoded(false);
    // The keys 30, 4, 12 are in neither numeric nor text order, and B comes before A, so any
    // sorting inside the source would show up.
    source.initDataSourceFromText(R"({"B": {"columnNames": ["y", "x"], "30": [], "4": [], "12": []},
                                     "A": {"columnNames": []}})");
    std::vector<std::string> tables;
    std::vector<int> keys;
    std::vector<std::string> columns;
    source.getTableNames(tables);
    source.getTableRowKeyIds("B", keys);
    source.getTableColumnName("B", columns);
    EXPECT_EQ(tables, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(keys, (std::vector<int>{30, 4, 12}));
    EXPECT_EQ(columns, (std::vector<std::string>{"y", "x"}));
}

TEST_F(PrototypeDataManagerTest, DamagedDocumentsLoadWhatCanBeReadAndLogTheRest) {
    struct Case {
        const char* document;
        std::vector<int> blockKeys;
        const char* logged;
    };
    // Damage costs only the part it touches. Of the keys "007", "x", "+3" and "4" only the plain
    // decimal 4 survives, and a columnNames that is no array still leaves row 1 in place. An empty
    // logged text means that no message is checked.
    const Case cases[] = {
        {"not json", {}, "does not parse"},
        {"[1, 2]", {}, "root is not an object"},
        {R"({"Block": 5})", {}, "not an object"},
        {R"({"Block": {"columnNames": 3, "1": [1, 2]}})", {1}, "not an array"},
        {R"({"Block": {"columnNames": ["keyId"], "007": [7], "x": [1], "+3": [3], "4": [4]}})",
         {4},
         "is not a key"},
        {"", {}, ""},
        {R"({"Block": {"columnNames": ["keyId", "score"], "1": "row", "2": [2, 20]}})", {1, 2}, ""},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // Each document needs an empty store, since the Block table of the previous case would
        // otherwise stay. The log capture already runs at this point.
        PrototypeDataManager::destoryInstance();
        manager()->loadFromJsonString(c.document);
        EXPECT_EQ(sortedKeys("Block"), c.blockKeys) << c.document;
        if (*c.logged) {
            EXPECT_TRUE(log.contains("data", c.logged)) << c.document << "\n" << log.joined();
        }
    }
    // A row that is not an array reads every cell as -1.
    EXPECT_EQ(blockScore(1), -1);
}

using StoreText = std::map<std::string, std::map<int, std::string>>;

// Turns the records into comparable text. Two loads create separate objects, so comparing the
// record pointers would find every pair different.
StoreText describe(const PrototypeDataManager::TableMap& tables) {
    StoreText text;
    for (const auto& [table, rows] : tables) {
        // Creates the entry even when the table has no rows, so an empty table and an absent one
        // still compare as different.
        auto& described = text[table];
        for (const auto& [key, record] : rows) {
            // Every table in the store must have an entry in the class map, since at() does not
            // add a missing one.
            described[key] = PrototypeData::initPrototypeDataClassMap().at(table).describe(*record);
        }
    }
    return text;
}

// Loading streams the text in one pass; queries use the document tree. Both must read every
// document alike, the odd ones included.
TEST_F(PrototypeDataManagerTest, StreamedLoadReadsLikeTheDocumentTree) {
    // The odd documents include rows that come before their columnNames, columnNames given twice,
    // nested values inside cells, repeated rows and tables, numbers beyond int or double range,
    // text after the closing brace and a missing closing brace. A reader working in a single pass
    // can easily differ from a tree on each of these.
    const char* documents[] = {
        kTwoBlocks,
        R"({"Block": {"1": [1, 10], "columnNames": ["keyId", "score"], "2": [2, 20]}})",
        R"({"Block": {"columnNames": ["score", "keyId"], "columnNames": ["keyId"], "1": [5, 1]}})",
        R"({"Block": {"columnNames": ["keyId", [1], {"a": 2}, "score"],
                      "1": [1, 2, 3, 4], "2": [[1, [2]], {"x": [3]}, null, true],
                      "3": {"a": [1]}, "4": "text", "5": 7, "x": [1], "6": [], "3": [3, 0, 0, 30]},
            "Item": [1, {"columnNames": ["keyId"]}], "Level": 4, "Block": {"columnNames": ["keyId"]},
            "Weather": {"columnNames": ["keyId"], "1": [1]},
            "MapElement": {"columnNames": {"a": 1}, "10001": [10001, "3200"]},
            "Tutorial": {"columnNames": "keyId", "1": [1]}})",
        R"({"Item": {"columnNames": ["keyId", "price", "nameChs", "unlockLevelId"],
                     "10001": [10001, "1:\"50\"\n", "\u83e0\u841d", 4294967296],
                     "10002": [-2147483648, 2147483648, 1e400, -0.0],
                     "10003": [3.9, "12abc", 18446744073709551615, 9223372036854775807]}})",
        R"({"Level": {"columnNames": ["keyId"], "10001": [10001]}} trailing)",
        R"({"Level": {"columnNames": ["keyId"], "10001": [10001]})",
        "[]",
        "",
        "{}",
    };
    for (const char* document : documents) {
        // Several documents are damaged on purpose; the capture takes the messages they cause, and
        // nothing is asserted about them.
        LogCapture quiet;
        PrototypeDataJson streamed;
        streamed.setEncoded(false);
        streamed.initDataSourceFromText(document);
        PrototypeDataJson tree;
        tree.setEncoded(false);
        tree.initDataSourceFromText(document);
        std::vector<std::string> names;
        // The query is made for its effect and not for the names: it moves this source onto the
        // document tree before loading, while the other source is loaded without any query.
        tree.getTableNames(names);
        EXPECT_EQ(describe(PrototypeDataManager::doLoadData(streamed)),
                  describe(PrototypeDataManager::doLoadData(tree)))
            << document;
    }
}

TEST_F(PrototypeDataManagerTest, EncodedDocumentsUseTheDataAlphabet) {
    std::string encoded = Base64Codec::dataFileCodec().encode(kTwoBlocks);
    manager()->loadFromEncodedString(encoded);
    EXPECT_EQ(blockScore(2), 20);

    PrototypeDataManager::destoryInstance();
    LogCapture log;
    // The save alphabet maps the same symbols to other values, so the text does not turn back into
    // the tables and nothing may load.
    manager()->loadFromEncodedString(Base64Codec::saveFileCodec().encode(kTwoBlocks));
    EXPECT_EQ(manager()->getDataEntityCountInTable("Block"), 0);
    // The document has 78 bytes, which encode to 104 symbols without padding, so the added "Q" is
    // a stray single symbol and spoils the text. If the document changed to a length that needs
    // padding, decoding would stop at the '=' and the "Q" would go unnoticed.
    manager()->loadFromEncodedString(encoded + "Q");
    EXPECT_EQ(manager()->getDataEntityCountInTable("Block"), 0);
    EXPECT_TRUE(log.contains("data", "does not decode")) << log.joined();
}

TEST_F(PrototypeDataManagerTest, InitDataMapReadsTheNamedResource) {
    // Registers the file in memory under the name that initDataMap asks for, so this test needs
    // nothing on disk.
    engine::FileUtils::getInstance()->addMemoryFile(
        "data/Prototype.data", Base64Codec::dataFileCodec().encode(kTwoBlocks));
    manager()->initDataMap("data/Prototype.data");
    EXPECT_EQ(blockScore(1), 10);

    PrototypeDataManager::destoryInstance();
    LogCapture log;
    manager()->initDataMap("data/Missing.data");
    // A missing resource leaves a usable, empty manager.
    EXPECT_EQ(manager()->getDataEntityCountInTable("Block"), 0);
}

// Notes how often, on which thread and with how many blocks in the store it was told. The count
// starts at -1, so "not told" differs from "told with an empty store", which gives 0.
class RecordingDelegate : public PrototypeDataManagerDelegate {
public:
    void onPrototypeDataLoaded() override {
        ++calls;
        thread = std::this_thread::get_id();
        // Asks the manager during the call itself, which shows whether the records are already in
        // place when the delegate hears of them.
        blocksSeen = PrototypeDataManager::getInstance()->getDataEntityCountInTable("Block");
    }
    int calls = 0;
    int blocksSeen = -1;
    std::thread::id thread;
};

// Runs frames until the delegate has been told, giving the worker real time to finish.
void runFramesUntilTold(const RecordingDelegate& delegate) {
    // Gives up after 5000 rounds, at least five seconds of sleeping, and returns without failing.
    // Callers therefore have to check calls themselves.
    for (int i = 0; i < 5000 && delegate.calls == 0; ++i) {
        testing_support::runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Adds a real encoded file in a temporary directory that becomes the only search path. The
// inherited TearDown destroys the manager while dir and delegate still exist, so neither goes away
// before it.
class PrototypeDataBackgroundTest : public PrototypeDataManagerTest {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
            Base64Codec::dataFileCodec().encode(kTwoBlocks), dir.file("Prototype.data")));
    }
    TempDir dir;
    RecordingDelegate delegate;
};

TEST_F(PrototypeDataBackgroundTest, DelegateIsToldOnceOnTheMainThreadAfterTheHandOver) {
    manager()->initDataMapBackground(&delegate, "Prototype.data");
    // Nothing is visible before the records have been handed over on the main thread.
    EXPECT_EQ(manager()->getDataEntity("Block", 1), nullptr);
    // The worker cannot finish the job alone: frames must run on this thread for the hand-over to
    // take place.
    runFramesUntilTold(delegate);
    // A second notification would arrive in these extra frames and break the count of one.
    testing_support::runFrames(3);
    EXPECT_EQ(delegate.calls, 1);
    EXPECT_EQ(delegate.thread, std::this_thread::get_id());
    EXPECT_EQ(delegate.blocksSeen, 2);
    EXPECT_FALSE(manager()->isLoadingInBackground());
    EXPECT_EQ(blockScore(2), 20);
}

TEST_F(PrototypeDataBackgroundTest, MissingFileStillTellsTheDelegate) {
    LogCapture log;
    manager()->initDataMapBackground(&delegate, "Nowhere.data");
    runFramesUntilTold(delegate);
    EXPECT_EQ(delegate.calls, 1);
    // Zero and not -1: the delegate was called and found an empty store, so code waiting for it
    // does not hang on a missing file.
    EXPECT_EQ(delegate.blocksSeen, 0);
    EXPECT_TRUE(log.contains("data", "not found")) << log.joined();
}

TEST_F(PrototypeDataBackgroundTest, DestroyingTheManagerDuringALoadJoinsAndDropsTheResult) {
    manager()->initDataMapBackground(&delegate, "Prototype.data");
    // A second request while the first one runs is refused rather than racing it.
    LogCapture log;
    manager()->initDataMapBackground(&delegate, "Prototype.data");
    EXPECT_TRUE(log.contains("data", "background load is running"));
    PrototypeDataManager::destoryInstance();
    // Gives a hand-over that was still queued the chance to run; it must not reach the delegate.
    testing_support::runFrames(5);
    EXPECT_EQ(delegate.calls, 0);
    // manager() creates a fresh instance here, and the dropped load must not have filled it.
    EXPECT_EQ(manager()->getDataEntityCountInTable("Block"), 0);
}

} // namespace
