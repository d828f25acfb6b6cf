#include "engine/io/AtomicFileWriter.h"

#include "engine/base/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr const char* TAG = "file";
std::atomic<bool> s_failBeforeRename{false};
// Each write gets its own temporary file, so two threads writing one target never share it.
std::atomic<unsigned> s_writeCounter{0};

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

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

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

bool AtomicFileWriter::write(const std::string& path, std::string_view data,
                             Durability durability) {
    const bool synced = durability == Durability::kSynced;
    std::string temp = path + ".tmp" + std::to_string(::getpid()) + "-" +
                       std::to_string(s_writeCounter.fetch_add(1));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ORCHARD_LOGE(TAG, "cannot create %s: %s", temp.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, data) && (!synced || ::fsync(fd) == 0);
    int savedErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ORCHARD_LOGE(TAG, "cannot write %s: %s", temp.c_str(), std::strerror(savedErrno));
        ::unlink(temp.c_str());
        return false;
    }
    if (s_failBeforeRename) {
        ORCHARD_LOGW(TAG, "simulated crash before replacing %s", path.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ORCHARD_LOGE(TAG, "cannot replace %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    if (synced) {
        syncFolder(path);
    }
    return true;
}

} // namespace engine
