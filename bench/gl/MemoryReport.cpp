/*
 * Takes a snapshot of the process's memory in two parts and writes it to the given stream. The
 * first part walks the live textures and works out their sizes from their dimensions; the second
 * reads the kernel's resident figures for each mapping and sets the allocator's counters beside
 * them. The texture figures are computed and the mapping figures are measured, so the totals of
 * the two parts need not agree.
 */
#include "bench/gl/MemoryReport.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <fstream>
#include <malloc.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kMB = 1024.0 * 1024.0;

struct Picture {
    std::string name;
    int width = 0, height = 0;
    bool pending = false;
    bool uploaded = false;
};

void printPictures(std::FILE* out) {
    std::vector<Picture> pictures;
    engine::Texture2D::forEachLiveTexture([&](engine::Texture2D& t) {
        std::string key = engine::TextureCache::getInstance()->getKeyForTexture(&t);
        const size_t slash = key.find("/publish/");
        // Keeps what follows the 9 characters of "/publish/", so "/a/publish/ui/x.png" is listed
        // as "ui/x.png". A key without that folder is listed whole.
        key = slash == std::string::npos ? (key.empty() ? "(not cached)" : key)
                                         : key.substr(slash + 9);
        pictures.push_back(
            {key, t.getPixelsWide(), t.getPixelsHigh(), t.holdsPixels(), t.getBackendId() != 0});
    });
    std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) {
        // Widening to size_t before the product keeps a large area from overflowing int.
        return size_t(a.width) * a.height > size_t(b.width) * b.height;
    });
    double uploaded = 0, pending = 0;
    for (const Picture& p : pictures) {
        // Counts four bytes for each texel whatever the texture's format: 1024x1024 gives 4.0 MB.
        // A picture under 0.5 MB gets no line of its own but still counts in the sums.
        const double mb = double(p.width) * p.height * 4 / kMB;
        (p.pending ? pending : uploaded) += mb;
        if (mb >= 0.5) {
            std::fprintf(out, "    %6.1f MB %5dx%-5d %s%s\n", mb, p.width, p.height, p.name.c_str(),
                         p.pending ? " (pixels held, not uploaded)" : "");
        }
    }
    std::fprintf(out, "  pictures: %zu alive, %.1f MB of texels uploaded, %.1f MB of pixels held\n",
                 pictures.size(), uploaded, pending);
}

// Resident kB of /proc/self/smaps by kind of mapping.
std::map<std::string, long> residentByMapping() {
    std::map<std::string, long> kB;
    std::ifstream smaps("/proc/self/smaps");
    std::string line, current;
    while (std::getline(smaps, line)) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        // A mapping starts with an address range such as "7f00-7f10"; the lines below it start
        // with a field name that ends in a colon. An empty line has no hyphen, so back() is not
        // reached for it.
        if (first.find('-') != std::string::npos && first.back() != ':') {
            std::string perms, offset, device, inode, path;
            fields >> perms >> offset >> device >> inode;
            // Reads the rest of the line, so a path with spaces stays whole. With no path the
            // string stays empty.
            std::getline(fields >> std::ws, path);
            if (path.empty()) {
                current = "anonymous mappings (driver buffers, thread stacks, JIT code)";
            } else if (path[0] == '/') {
                // Only the file name is kept, so the several mappings of one library add up in one
                // row. printMappings() finds these rows by the "file " prefix.
                current = "file " + path.substr(path.rfind('/') + 1);
            } else {
                current = path;
            }
        } else if (first == "Rss:") {
            long value = 0;
            fields >> value;
            kB[current] += value;
        }
    }
    return kB;
}

void printMappings(std::FILE* out) {
    std::vector<std::pair<long, std::string>> rows;
    long total = 0, files = 0;
    for (const auto& [name, kB] : residentByMapping()) {
        total += kB;
        if (name.rfind("file ", 0) == 0) {
            files += kB;
        }
        rows.emplace_back(kB, name);
    }
    // Sorting through reverse iterators puts the largest size first.
    std::sort(rows.rbegin(), rows.rend());
    std::fprintf(out, "  resident now: %.1f MB, of it %.1f MB mapped files (code)\n",
                 double(total) / 1024, double(files) / 1024);
    for (size_t i = 0; i < rows.size() && i < 8; ++i) {
        std::fprintf(out, "    %6.1f MB %s\n", double(rows[i].first) / 1024,
                     rows[i].second.c_str());
    }
    const struct mallinfo2 info = mallinfo2();
    // hblkhd holds the blocks the allocator mapped one by one, which uordblks leaves out.
    std::fprintf(out, "  allocator: %.1f MB in use, %.1f MB free but kept\n",
                 double(info.uordblks + info.hblkhd) / kMB, double(info.fordblks) / kMB);
}

} // namespace

namespace MemoryReport {

void print(std::FILE* out) {
    std::fprintf(out, "memory:\n");
    printPictures(out);
    printMappings(out);
}

} // namespace MemoryReport
