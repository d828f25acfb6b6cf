#pragma once

#include <cstdio>

// Where a process's resident memory is, for telling the game's share from the driver's: the
// pictures alive (uploaded or still held as pixels), the allocator's heap (in use and kept
// free), the other anonymous mappings and the mapped libraries.
namespace MemoryReport {
void print(std::FILE* out);
} // namespace MemoryReport
