// Loads arbitrary bytes as the data file (base64 decode, parse, records) and as the plain
// JSON behind it, and checks that the one-pass load reads the text exactly as the
// document-tree queries do.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "game/data/PrototypeDataJson.h"
#include "game/data/PrototypeDataManager.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace {

using StoreText = std::map<std::string, std::map<int, std::string>>;

// Turns every record into text keyed by table and row, so two loads can be compared by value
// rather than by record pointers.
StoreText describe(const PrototypeDataManager::TableMap& tables) {
    StoreText text;
    for (const auto& [table, rows] : tables) {
        const auto& entry = PrototypeData::initPrototypeDataClassMap().at(table);
        for (const auto& [key, record] : rows) {
            text[table][key] = entry.describe(*record);
        }
    }
    return text;
}

StoreText load(const std::string& input, bool encoded, bool viaTree) {
    PrototypeDataJson source;
    source.setEncoded(encoded);
    source.initDataSourceFromText(input);
    // The names are discarded; this call before loading is the only difference between the two
    // routes.
    if (viaTree) {
        std::vector<std::string> names;
        source.getTableNames(names);
    }
    return describe(PrototypeDataManager::doLoadData(source));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    // A static initialiser runs once per process, so the log level is set on the first input only.
    static bool quiet = (engine::setLogLevel(engine::LogLevel::Error), true);
    (void)quiet;
    // Autoreleased objects are freed after each input instead of piling up over the run.
    engine::PoolScope pool;
    std::string input(reinterpret_cast<const char*>(bytes), size);
    for (bool encoded : {true, false}) {
        // Any difference in tables, keys or described records traps, which the fuzzer reports as a
        // crash.
        if (load(input, encoded, false) != load(input, encoded, true)) {
            __builtin_trap();
        }
    }
    PrototypeDataManager::getInstance()->loadFromEncodedString(input);
    for (const auto& [table, entry] : PrototypeData::initPrototypeDataClassMap()) {
        // Every key a table lists must also resolve to a record.
        for (int key : PrototypeDataManager::getInstance()->getAllDataEntityKeyIdsInTable(table)) {
            if (!PrototypeDataManager::getInstance()->getDataEntity(table, key)) {
                __builtin_trap();
            }
        }
    }
    // Drops the singleton so the next input starts without this one's data.
    PrototypeDataManager::destoryInstance();
    return 0;
}
