/*
 * Carries out the atomic replacement of a file and clears up after processes that died in the
 * middle of one. The two halves meet in the temporary's name: write() builds it from the target,
 * the process id and a counter, and isStaleTemporary() takes it apart again to learn whether its
 * writer still lives. The counter is atomic and the set of paths already written is under a mutex,
 * so several threads may write at once.
 */
#include "engine/io/AtomicFileWriter.h"

#include "engine/base/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <set>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* TAG = "file";
std::atomic<bool> s_failBeforeRename{false};
// Each write gets its own temporary file, so two threads writing one target never share it.
std::atomic<unsigned> s_writeCounter{0};

std::string temporaryPrefix(const std::string& path) {
    return path + ".tmp";
}

// "<target>.tmp<pid>-<counter>" of a process that is gone: a write it never finished.
bool isStaleTemporary(const std::string& name, const std::string& prefix) {
    if (name.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    // For "save.plist.tmp4120-7" the prefix is "save.plist.tmp", strtol reads 4120 and stops at
    // the dash, and the counter 7 must reach the end of the name.
    const char* text = name.c_str() + prefix.size();
    char* dash = nullptr;
    long pid = std::strtol(text, &dash, 10);
    // Zero and negative ids are refused because kill() takes them as process groups.
    if (dash == text || *dash != '-' || pid <= 0) {
        return false;
    }
    char* end = nullptr;
    std::strtoul(dash + 1, &end, 10);
    if (end == dash + 1 || *end != '\0') {
        return false;
    }
    // A file of this process may belong to a write still under way in another thread.
    if (pid == ::getpid()) {
        return false;
    }
    // Signal 0 delivers nothing and just probes. An error other than ESRCH, such as EPERM for
    // another user's process, means the writer may be alive, so the file stays.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Once per target and process, before its first write.
bool firstWriteOf(const std::string& path) {
    static std::mutex mutex;
    static std::set<std::string> seen;
    std::lock_guard<std::mutex> lock(mutex);
    return seen.insert(path).second;
}

// write() may take fewer bytes than asked, so the loop goes on from where it stopped; a call
// interrupted by a signal is simply repeated.
bool writeAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// "/a/b" gives "/a", "/b" gives "/" and a bare "b" gives ".".
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The rename is an entry in the folder, so the folder needs its own flush to make it last. A
// failure is ignored: the new content is already in place.
void syncFolder(const std::string& path) {
    int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

void AtomicFileWriter::setFailBeforeRenameForTesting(bool fail) {
    s_failBeforeRename = fail;
}

int AtomicFileWriter::removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    // Split in two: the folder is scanned, and the file name part is what each entry must start
    // with.
    const fs::path target(temporaryPrefix(path));
    const std::string prefix = target.filename().string();
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code ec;
    int removed = 0;
    // A folder that cannot be opened gives no rounds, and an error while stepping ends the loop.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (isStaleTemporary(name, prefix) && fs::remove(it->path(), ec)) {
            ++removed;
        }
    }
    if (removed > 0) {
        ORCHARD_LOGI(TAG, "removed %d unfinished write(s) of %s", removed, path.c_str());
    }
    return removed;
}

bool AtomicFileWriter::write(const std::string& path, std::string_view data, Durability durability,
                             std::string* failure) {
    // Answers false in each case so that callers can return it directly; the error number is
    // passed in because cleanup calls may change errno first.
    auto fail = [failure](const std::string& what, const std::string& file, int error) {
        const std::string line = what + " " + file + ": " + std::strerror(error);
        if (failure) {
            *failure = line;
        } else {
            ORCHARD_LOGE(TAG, "%s", line.c_str());
        }
        return false;
    };
    if (firstWriteOf(path)) {
        removeStaleTemporaries(path);
    }
    const bool synced = durability == Durability::kSynced;
    // Must keep the form isStaleTemporary() parses. The process id keeps processes apart, the
    // counter keeps threads apart.
    std::string temp = temporaryPrefix(path) + std::to_string(::getpid()) + "-" +
                       std::to_string(s_writeCounter.fetch_add(1));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail("cannot create", temp, errno);
    }
    bool ok = writeAll(fd, data) && (!synced || ::fsync(fd) == 0);
    int savedErrno = errno;
    // Closes even after a failed write, and counts its own failure, since some file systems report
    // a write error only here.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        return fail("cannot write", temp, savedErrno);
    }
    if (s_failBeforeRename) {
        ORCHARD_LOGW(TAG, "simulated crash before replacing %s", path.c_str());
        return false;
    }
    // The temporary lies in the target's folder and so normally on the same file system, which
    // rename() needs.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int renameErrno = errno;
        ::unlink(temp.c_str());
        return fail("cannot replace", path, renameErrno);
    }
    if (synced) {
        syncFolder(path);
    }
#ifdef __EMSCRIPTEN__
    // The page keeps the data folder in the browser's database; it stores what changed.
    EM_ASM(
        {
            if (Module.onFileWritten)
                Module.onFileWritten(UTF8ToString($0));
        },
        path.c_str());
#endif
    return true;
}

} // namespace engine
