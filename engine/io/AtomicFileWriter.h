#pragma once

#include <string>
#include <string_view>

namespace engine {

// Replaces a file so that a crash or a full disk at any moment leaves either the old or the
// new content, never a mix: write a temporary file beside it, flush it to disk, rename it
// over the target, then flush the folder.
class AtomicFileWriter {
public:
    // kSynced survives a power cut; kRenameOnly survives the process being killed but skips
    // the two flushes, for files rewritten many times a second that are not the player's
    // progress.
    enum class Durability { kSynced, kRenameOnly };

    // Returns false when any step fails; the old file is then untouched. The failure is
    // logged, or handed to `failure` when one is given (for a caller that reports a file it
    // rewrites often once, not at every write).
    [[nodiscard]] static bool write(const std::string& path, std::string_view data,
                                    Durability durability = Durability::kSynced,
                                    std::string* failure = nullptr);

    // Removes the temporaries that writers of `path` in processes that are gone left behind
    // (a kill between create and rename); write() does this before its first write of a path.
    // Answers how many it removed.
    static int removeStaleTemporaries(const std::string& path);

    // Test seam: when set, write() stops just before the rename and reports failure, as a
    // crash at that moment would. Leaves the temporary file behind, like a crash does.
    static void setFailBeforeRenameForTesting(bool fail);
};

} // namespace engine
