#pragma once

#include "engine/base/Variant.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Resource look-up and file access. Relative names are searched in the search paths, each
// relative to the resource root (absolute search paths stand alone). Tests point the root
// and the writable folder at fixtures and temporary folders, or add in-memory files.
class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    void setResourceRoot(const std::string& root);
    const std::string& getResourceRoot() const { return _root; }
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return _searchPaths; }

    // The full path of a resource, or "" when it exists nowhere: the first search folder that
    // holds the name, then the resource root. A name that starts with a search folder
    // ("publish/ui/a.png") is looked up as that folder's name ("ui/a.png") first, so a copy in
    // an earlier folder wins for it too. Absolute names are checked as they are. In-memory
    // files answer with their own name.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;

    // Whole-file reads by resource name or path; nullopt when missing or unreadable.
    [[nodiscard]] std::optional<std::string> getStringFromFile(const std::string& name) const;
    // No file the game reads comes near this; a bigger one is damage, not data.
    static constexpr size_t kDefaultReadLimit = size_t(64) << 20;
    // Reads a path as is, without the search paths. Anything that is not a regular file (a
    // folder, a device) and anything over `limit` bytes is refused with a log line.
    [[nodiscard]] static std::optional<std::string> readFile(const std::string& path,
                                                             size_t limit = kDefaultReadLimit);

    // The whole text of a resource that nothing rewrites while the program runs (level maps,
    // step lists), read once and then served from memory: each battle used to pay the file
    // system's look-ups for the same few files. Forgotten whenever the root, the search paths
    // or the memory files change, or a file is written or removed through here. Null when
    // missing or unreadable (not kept: a later call looks again). Valid until the next call
    // that changes what is kept.
    [[nodiscard]] const std::string* getResourceString(const std::string& name);

    // A property-list file's root dictionary or array. Missing, damaged or of the other
    // kind: empty, with a line in the debug log. Read afresh on every call.
    [[nodiscard]] VariantMap getValueMapFromFile(const std::string& name) const;
    [[nodiscard]] ValueVector getValueVectorFromFile(const std::string& name) const;

    // The folder for everything the game writes, ending in '/'. Created on first use.
    // Desktop default: $XDG_DATA_HOME/orchard/ (else ~/.local/share/orchard/); the variable
    // ORCHARD_WRITABLE_DIR overrides it.
    std::string getWritablePath();
    void setWritablePath(const std::string& path);
    // The folder for the player's settings, ending in '/'. Created on first use. Desktop
    // default: $XDG_CONFIG_HOME/orchard/ (else ~/.config/orchard/); while the writable folder
    // is given (ORCHARD_WRITABLE_DIR or setWritablePath) and no config folder is, the
    // writable folder.
    std::string getConfigPath();
    void setConfigPath(const std::string& path);

    // Atomic replace (see AtomicFileWriter).
    [[nodiscard]] bool writeStringToFile(const std::string& data, const std::string& path) const;
    bool removeFile(const std::string& path) const;
    static bool createDirectories(const std::string& path);

    // Files served from memory before the disk is searched, for tests.
    void addMemoryFile(const std::string& name, std::string content);
    void clearMemoryFiles();

private:
    std::string searchFor(const std::string& name) const;
    FileUtils();

    std::string _root;
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    std::string _reportedWritablePath;
    bool _writablePathGiven = false;
    std::string _configPath;
    std::map<std::string, std::string> _memoryFiles;
    mutable std::unordered_map<std::string, std::string> _resourceTexts;
};

} // namespace engine
