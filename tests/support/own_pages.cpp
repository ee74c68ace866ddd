/*
 * Counts a range's privately held pages by reading the kernel's page map, which holds one 64-bit
 * entry for each virtual page.
 */
#include "tests/support/own_pages.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>

int OwnPages(const void* from, std::size_t bytes)
{
    constexpr std::uint64_t Present = 1ULL << 63, FileOrShared = 1ULL << 61, Exclusive = 1ULL << 56;
    const std::uintptr_t page = sysconf(_SC_PAGESIZE);
    const auto start = reinterpret_cast<std::uintptr_t>(from);
    const int map = open("/proc/self/pagemap", O_RDONLY);
    int own = 0;
    // Only whole pages count: with pages of 4096 bytes, a range from 5000 starts at 8192, and a
    // last page that the range only partly covers is left out.
    for (std::uintptr_t at = (start + page - 1) & ~(page - 1); at + page <= start + bytes; at += page) {
        std::uint64_t entry = 0;
        if (pread(map, &entry, sizeof entry, off_t(at / page * sizeof entry)) == sizeof entry)
            own += (entry & (Present | FileOrShared | Exclusive)) == (Present | Exclusive);
    }
    close(map);
    return own;
}
