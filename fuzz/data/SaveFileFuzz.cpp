// Loads arbitrary bytes as the save file (base64 decode, parse, rows, targets) and writes the
// loaded targets back out, as the next save would.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "game/data/SaveDataJson.h"
#include "game/data/SaveDataTarget.h"
#include "game/data/SaveDataTargetRef.h"
#include "game/data/SaveManager.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

// Keeps whatever it was given and writes it back.
class EchoTarget : public engine::Ref, public SaveDataTarget {
public:
    void decode(const engine::VariantMap& row) override { _row = row; }
    void encode(engine::VariantMap& row) override { row = _row; }

private:
    engine::VariantMap _row;
};

bool setUp() {
    engine::setLogLevel(engine::LogLevel::Error);
    // Nothing is written, but the manager asks for its folder: keep it out of the user's.
    auto folder = std::filesystem::temp_directory_path() / "orchard-save-fuzz";
    engine::FileUtils::getInstance()->setWritablePath(folder.string());

    for (const char* table : {"Player", "Item", "Buff", "Activity", "Level"}) {
        SaveDataTarget::registerSaveDataTargetKind(table, [](int key) {
            return key % 7 == 3 ? SaveDataTargetRef()
                                : SaveDataTargetRef::of(engine::makeRef<EchoTarget>());
        });
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    static bool ready = setUp();
    (void)ready;
    engine::PoolScope pool;
    std::string input(reinterpret_cast<const char*>(bytes), size);
    SaveManager* manager = SaveManager::getInstance();
    manager->loadSaveDataFromText(input);
    SaveTableRows rows = manager->snapshotAllTargets();
    std::string written = manager->getMedium().encodeRows(rows);
    SaveManager::destroyInstance();
    // What was written must read back as a save whenever anything was loaded.
    SaveDataJson again("unused");
    again.initSaveMediumFromText(written);
    if (!again.isSaveExsit()) {
        __builtin_trap();
    }
    return 0;
}
