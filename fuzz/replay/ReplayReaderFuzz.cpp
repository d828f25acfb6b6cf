// The replay reader: any bytes as "replay.rep" give a replay whose readers only see
// well-formed members, and reading every record and number of it never fails.
#include "game/battle/flow/ReplayManager.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rapidjson::Document document;
    ReplayManager::parseReplayText(std::string(reinterpret_cast<const char*>(data), size),
                                   document);
    for (const auto& control : document["controls"].GetArray()) {
        if (!control.IsObject()) {
            __builtin_trap();
        }
    }
    for (const auto& number : document["randoms"].GetArray()) {
        if (!number.IsInt()) {
            __builtin_trap();
        }
    }
    return 0;
}
