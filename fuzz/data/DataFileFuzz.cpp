// Loads arbitrary bytes as the data file (base64 decode, parse, records) and as the plain
// JSON behind it, then reads every record back.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "game/data/PrototypeDataManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

void readEverything(PrototypeDataManager& data) {
    for (const auto& [table, entry] : PrototypeData::initPrototypeDataClassMap()) {
        for (int key : data.getAllDataEntityKeyIdsInTable(table)) {
            PrototypeData* record = data.getDataEntity(table, key);
            if (!record || record->getKeyId() == -12345) {
                __builtin_trap();
            }
            record->logDescription();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static bool quiet = (engine::setLogLevel(engine::LogLevel::Error), true);
    (void)quiet;
    engine::PoolScope pool;
    std::string input(reinterpret_cast<const char*>(bytes), size);
    PrototypeDataManager::getInstance()->loadFromEncodedString(input);
    readEverything(*PrototypeDataManager::getInstance());
    PrototypeDataManager::destoryInstance();
    PrototypeDataManager::getInstance()->loadFromJsonString(input);
    readEverything(*PrototypeDataManager::getInstance());
    PrototypeDataManager::destoryInstance();
    return 0;
}
