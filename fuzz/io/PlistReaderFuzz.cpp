// Any bytes go through the reader without a crash, and whatever it reads can be written and
// read back to the same document: writing what was read, reading that and writing again
// gives the same text.
#include "engine/base/Log.h"
#include "engine/io/PlistReader.h"
#include "engine/io/PlistWriter.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::setLogSink([](engine::LogLevel, const std::string&, const std::string&) {});
        return true;
    }();
    (void)quiet;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::Variant value = engine::PlistReader::parse(bytes);
    // The two typed readers only have to come back, whatever they answer.
    static_cast<void>(engine::PlistReader::parseDictionary(bytes));
    static_cast<void>(engine::PlistReader::parseArray(bytes));
    if (value.isNull()) {
        return 0;
    }
    std::string written = engine::PlistWriter::write(value);
    engine::Variant again = engine::PlistReader::parse(written);
    if (again.isNull() || engine::PlistWriter::write(again) != written) {
        std::abort();
    }
    return 0;
}
