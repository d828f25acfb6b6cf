#pragma once

#include "engine/base/Variant.h"

#include <string>

namespace engine {

// The key-value settings store: typed values with defaults, kept in memory and written only
// by an explicit flush().
//
// File: "settings.plist" in the config folder (FileUtils::getConfigPath), an XML property
// list whose root dict maps each key to <true/>/<false/>, <integer>, <real> or <string>. It is
// read on first use; a file that is missing starts an empty store, one that is damaged is
// logged and ignored (every key then gives its default) and is only replaced by the next
// successful flush. Earlier versions kept the file in the writable folder: on first use it
// is moved to the config folder, once, unless one is there already (then the old file is
// left alone). When the move fails, the old file is read where it is.
class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.plist";

    static SettingsStore* getInstance();
    static void destroyInstance();

    // A key that is absent, or holds a list or dict, gives the default. Numbers, bools and
    // numeric text convert into each other.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);

    // Writes the whole store atomically (see AtomicFileWriter); false when the write failed,
    // in which case the previous file is untouched.
    bool flush();

    std::string getFilePath() const;

private:
    SettingsStore() = default;
    void loadOnce();
    std::string getOldFilePath() const;
    void moveOldFile();
    const Variant* find(const std::string& key);
    void set(const std::string& key, Variant value);

    VariantMap _values;
    bool _loaded = false;
};

} // namespace engine
