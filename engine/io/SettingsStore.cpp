/*
 * Keeps settings in a map that is filled from a property list on first use and written back only
 * by flush. Getters, setters, hasKey, deleteValueForKey and flush all reach loadOnce before they
 * touch the map, so a later load cannot overwrite a change already made in memory. Loading first
 * tries to bring a file from the writable folder over to the config folder.
 */
#include "engine/io/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PlistReader.h"
#include "engine/io/PlistWriter.h"

#include <filesystem>

namespace engine {

namespace {

constexpr const char* TAG = "settings";
SettingsStore* s_instance = nullptr;

// Null is left out as well: a stored null would make find succeed, and the getters would convert
// it instead of giving the default.
bool isScalar(const Variant& v) {
    return !v.isNull() && v.getType() != Variant::Type::VECTOR && v.getType() != Variant::Type::MAP;
}

} // namespace

SettingsStore* SettingsStore::getInstance() {
    if (!s_instance) {
        s_instance = new SettingsStore;
    }
    return s_instance;
}

// Changes not yet flushed are lost; the next getInstance starts an unloaded store that reads the
// file again.
void SettingsStore::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

std::string SettingsStore::getFilePath() const {
    return FileUtils::getInstance()->getConfigPath() + kFileName;
}

std::string SettingsStore::getOldFilePath() const {
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

void SettingsStore::moveOldFile() {
    std::string from = getOldFilePath();
    std::string to = getFilePath();
    std::error_code ec;
    // The paths are equal when the config folder is the writable folder, and then there is nothing
    // to move.
    if (from == to || !std::filesystem::is_regular_file(from, ec) ||
        std::filesystem::exists(to, ec)) {
        return;
    }
    std::filesystem::rename(from, to, ec);
    if (ec) {
        // Another file system: copy, and remove the old one only once the copy is whole.
        ec.clear();
        std::filesystem::copy_file(from, to, ec);
        if (!ec) {
            std::filesystem::remove(from, ec);
        }
    }
    // A failed remove also sets ec, but by then the copy is in place and loadOnce will read it, so
    // that counts as moved.
    if (ec && !std::filesystem::exists(to)) {
        ORCHARD_LOGE(TAG, "settings not moved from %s to %s: %s; read where they are", from.c_str(),
                     to.c_str(), ec.message().c_str());
        return;
    }
    ORCHARD_LOGI(TAG, "settings moved from %s to %s", from.c_str(), to.c_str());
}

void SettingsStore::loadOnce() {
    if (_loaded) {
        return;
    }
    // Set before the file is read, so a missing or damaged one is not tried again on each access.
    _loaded = true;
    moveOldFile();
    std::string path = getFilePath();
    // Only the read falls back to the old file; flush still writes to the config folder, and from
    // then on that file is the one read.
    if (!std::filesystem::exists(path) && std::filesystem::exists(getOldFilePath())) {
        path = getOldFilePath();
    }
    std::optional<std::string> content = FileUtils::readFile(path);
    if (!content) {
        return;
    }
    Variant root = PlistReader::parse(*content, path);
    if (root.getType() != Variant::Type::MAP) {
        ORCHARD_LOGW(TAG, "%s is damaged; using defaults", path.c_str());
        return;
    }
    for (auto& [key, v] : root.asValueMap()) {
        // A skipped key never enters _values, so the next flush writes the file without it.
        if (isScalar(v)) {
            _values.emplace(key, std::move(v));
        } else {
            ORCHARD_LOGW(TAG, "%s: key \"%s\" holds no plain value; ignored", path.c_str(),
                         key.c_str());
        }
    }
}

// The pointer leads into _values, so use it before the key is erased or set again; the getters
// convert it at once.
const Variant* SettingsStore::find(const std::string& key) {
    loadOnce();
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

void SettingsStore::set(const std::string& key, Variant value) {
    loadOnce();
    _values[key] = std::move(value);
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) {
    const Variant* v = find(key);
    return v ? v->asBool() : defaultValue;
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) {
    const Variant* v = find(key);
    return v ? v->asInt() : defaultValue;
}

float SettingsStore::getFloatForKey(const std::string& key, float defaultValue) {
    const Variant* v = find(key);
    return v ? v->asFloat() : defaultValue;
}

std::string SettingsStore::getStringForKey(const std::string& key,
                                           const std::string& defaultValue) {
    const Variant* v = find(key);
    return v ? v->asString() : defaultValue;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
    set(key, Variant(value));
}

void SettingsStore::setIntegerForKey(const std::string& key, int value) {
    set(key, Variant(value));
}

void SettingsStore::setFloatForKey(const std::string& key, float value) {
    set(key, Variant(value));
}

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    set(key, Variant(value));
}

bool SettingsStore::hasKey(const std::string& key) {
    return find(key) != nullptr;
}

void SettingsStore::deleteValueForKey(const std::string& key) {
    loadOnce();
    _values.erase(key);
}

bool SettingsStore::flush() {
    // Without this, a flush before any other access would replace the file with an empty store.
    loadOnce();
    std::string path = getFilePath();
    if (!FileUtils::getInstance()->writeStringToFile(PlistWriter::write(Variant(_values)), path)) {
        ORCHARD_LOGE(TAG, "settings not saved to %s", path.c_str());
        return false;
    }
    return true;
}

} // namespace engine
