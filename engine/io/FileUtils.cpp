/*
 * Finds resources by name, reads and writes files, and chooses the folders for saved data and
 * settings. A name is tried as a memory file, then as an absolute path, then in the search
 * folders, then under the resource root. Reads by name go through getStringFromFile(), and the
 * plist getters parse what it gives. getResourceString() keeps texts in _resourceTexts; changing
 * the root, the search paths or the memory files, or writing or removing a file through this
 * class, empties that cache, and pointers it gave out end with it.
 */
#include "engine/io/FileUtils.h"

#include "engine/base/Log.h"
#include "engine/io/AtomicFileWriter.h"
#include "engine/io/PlistReader.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* TAG = "file";
FileUtils* s_instance = nullptr;

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    return fs::is_regular_file(path, ec);
}

// An empty path stays empty; a slash added to it would make it the file system root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

// The first variable that is set and not empty wins. ORCHARD_WRITABLE_DIR is used as it is, while
// the others get a subfolder: XDG_DATA_HOME=/data gives "/data/orchard/".
std::string defaultWritablePath() {
    if (const char* dir = std::getenv("ORCHARD_WRITABLE_DIR"); dir && *dir) {
        return withSlash(dir);
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return withSlash(xdg) + "orchard/";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return withSlash(home) + ".local/share/orchard/";
    }
    return "./orchard-data/";
}

// Null when the desktop's own place applies: a writable folder given by the variable keeps
// the settings with the rest, as tests and scratch runs want.
std::string defaultConfigPath() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        return withSlash(xdg) + "orchard/";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return withSlash(home) + ".config/orchard/";
    }
    return "./orchard-data/";
}

// Must agree with the first test in defaultWritablePath(), or settings and saved data would part
// ways.
bool writableFolderGivenByEnvironment() {
    const char* dir = std::getenv("ORCHARD_WRITABLE_DIR");
    return dir && *dir;
}

} // namespace

FileUtils* FileUtils::getInstance() {
    if (!s_instance) {
        s_instance = new FileUtils;
    }
    return s_instance;
}

// The next getInstance() starts again from defaults, without the paths, memory files and cached
// texts set before.
void FileUtils::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

FileUtils::FileUtils() : _root(withSlash(fs::current_path().string())) {}

void FileUtils::setResourceRoot(const std::string& root) {
    _root = withSlash(root);
    _resourceTexts.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    _searchPaths = paths;
    _resourceTexts.clear();
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return "";
    }
    if (_memoryFiles.count(name)) {
        // This is the bare name and not a path on disk, so the content has to be fetched through
        // getStringFromFile().
        return name;
    }
    if (name.front() == '/') {
        return isRegularFile(name) ? name : "";
    }
    if (std::string found = searchFor(name); !found.empty()) {
        return found;
    }
    // A name given from the resource root that starts with a search folder ("publish/ui/a.png")
    // is that folder's name ("ui/a.png"): an earlier folder's copy of it wins as for any name.
    for (const auto& search : _searchPaths) {
        // For the folder "publish" and the name "publish/ui/a.png", the size test is 16 > 8, the
        // character at index 7 is the slash, and substr(8) leaves "ui/a.png" to search for.
        if (!search.empty() && search.front() != '/' && name.size() > search.size() + 1 &&
            name.compare(0, search.size(), search) == 0 && name[search.size()] == '/') {
            if (std::string found = searchFor(name.substr(search.size() + 1)); !found.empty()) {
                return found;
            }
        }
    }
    // Last resort: the name taken directly under the resource root.
    std::string plain = _root + name;
    return isRegularFile(plain) ? plain : "";
}

std::string FileUtils::searchFor(const std::string& name) const {
    for (const auto& search : _searchPaths) {
        // With the root "/game/", the folder "publish" gives "/game/publish/ui/a.png" for
        // "ui/a.png"; an absolute folder ignores the root. The first folder that has the file
        // wins.
        std::string base = search.empty() || search.front() == '/' ? search : _root + search;
        std::string candidate = withSlash(base) + name;
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::optional<std::string> FileUtils::readFile(const std::string& path, size_t limit) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    // A missing file is not logged here; getStringFromFile() does that for names it cannot
    // resolve.
    if (ec || !fs::exists(status)) {
        return std::nullopt;
    }
    // Tested before opening, since opening a pipe could block.
    if (!fs::is_regular_file(status)) {
        ORCHARD_LOGW(TAG, "%s is not a regular file", path.c_str());
        return std::nullopt;
    }
    const uintmax_t size = fs::file_size(path, ec);
    if (ec || size > limit) {
        ORCHARD_LOGW(TAG, "%s is over the read limit of %zu bytes", path.c_str(), limit);
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Files that report no size (/proc) are read to their end, within the limit as well.
    // The size is the file's own, up to the limit: memory for it may not be there.
    std::string content;
    try {
        // The extra byte shows whether a file without a size goes past the cap: with a limit of
        // 100 the buffer holds 101, so 100 bytes read are accepted and 101 are refused below. A
        // truly empty file reads 0 bytes and gives an empty string.
        content.resize(size > 0 ? static_cast<size_t>(size) : std::min<size_t>(limit, 1 << 16) + 1);
    } catch (const std::bad_alloc&) {
        ORCHARD_LOGE(TAG, "no memory to read %s (%ju bytes)", path.c_str(), size);
        return std::nullopt;
    }
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    // Reaching the end early sets the eof and fail bits but not bad, so a short read goes on to
    // the size checks.
    if (in.bad()) {
        return std::nullopt;
    }
    content.resize(static_cast<size_t>(in.gcount()));
    if (size == 0 && content.size() > std::min<size_t>(limit, 1 << 16)) {
        ORCHARD_LOGW(TAG, "%s is over the read limit", path.c_str());
        return std::nullopt;
    }
    // Fewer bytes than the size promised means the file shrank meanwhile; part of a file is not
    // handed out.
    if (size > 0 && content.size() != size) {
        return std::nullopt;
    }
    return content;
}

std::optional<std::string> FileUtils::getStringFromFile(const std::string& name) const {
    // Looked up before any path is resolved, because a memory file resolves to its own name, which
    // readFile() would seek on disk.
    if (auto it = _memoryFiles.find(name); it != _memoryFiles.end()) {
        return it->second;
    }
    std::string path = fullPathForFilename(name);
    if (path.empty()) {
        ORCHARD_LOGW(TAG, "file not found: %s", name.c_str());
        return std::nullopt;
    }
    return readFile(path);
}

const std::string* FileUtils::getResourceString(const std::string& name) {
    if (auto it = _resourceTexts.find(name); it != _resourceTexts.end()) {
        return &it->second;
    }
    std::optional<std::string> content = getStringFromFile(name);
    // A failure is not cached, so a file that appears later is found at the next call.
    if (!content) {
        return nullptr;
    }
    return &_resourceTexts.emplace(name, std::move(*content)).first->second;
}

VariantMap FileUtils::getValueMapFromFile(const std::string& name) const {
    std::optional<std::string> content = getStringFromFile(name);
    // An unreadable file gives an empty map, so the result alone does not show whether it was
    // read.
    return content ? PlistReader::parseDictionary(*content, name) : VariantMap{};
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& name) const {
    std::optional<std::string> content = getStringFromFile(name);
    return content ? PlistReader::parseArray(*content, name) : ValueVector{};
}

std::string FileUtils::getWritablePath() {
    // The environment is consulted on the first call and the answer kept; setting an empty path
    // makes it be consulted again.
    if (_writablePath.empty()) {
        _writablePath = defaultWritablePath();
    }
    // Asked for at every write: a folder that cannot be made is said once.
    std::error_code ec;
    fs::create_directories(_writablePath, ec);
    // Remembers the path rather than a flag, so a different folder that fails is reported too. The
    // path is returned even then, and the write that follows fails by itself.
    if (ec && _reportedWritablePath != _writablePath) {
        _reportedWritablePath = _writablePath;
        ORCHARD_LOGE(TAG, "cannot create folder %s: %s", _writablePath.c_str(),
                     ec.message().c_str());
    }
    return _writablePath;
}

void FileUtils::setWritablePath(const std::string& path) {
    _writablePath = withSlash(path);
    // Makes the settings follow into this folder unless setConfigPath() named another.
    _writablePathGiven = true;
}

std::string FileUtils::getConfigPath() {
    // A folder from setConfigPath() comes first, then a writable folder given by call or
    // environment, then the desktop's default.
    if (_configPath.empty() && (_writablePathGiven || writableFolderGivenByEnvironment())) {
        return getWritablePath();
    }
    std::string path = _configPath.empty() ? defaultConfigPath() : _configPath;
    createDirectories(path);
    return path;
}

void FileUtils::setConfigPath(const std::string& path) {
    _configPath = withSlash(path);
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& path) const {
    // The whole cache goes, because it is keyed by resource name and one file can be reached under
    // several names.
    _resourceTexts.clear();
    return AtomicFileWriter::write(path, data);
}

bool FileUtils::removeFile(const std::string& path) const {
    _resourceTexts.clear();
    std::error_code ec;
    // False covers both an error and a file that was not there.
    return fs::remove(path, ec);
}

bool FileUtils::createDirectories(const std::string& path) {
    std::error_code ec;
    // A folder that already exists is no error, so repeated calls succeed.
    fs::create_directories(path, ec);
    if (ec) {
        ORCHARD_LOGE(TAG, "cannot create folder %s: %s", path.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

void FileUtils::addMemoryFile(const std::string& name, std::string content) {
    _memoryFiles[name] = std::move(content);
    // A name cached from disk may now mean the memory file, which takes precedence.
    _resourceTexts.clear();
}

void FileUtils::clearMemoryFiles() {
    _memoryFiles.clear();
    _resourceTexts.clear();
}

} // namespace engine
