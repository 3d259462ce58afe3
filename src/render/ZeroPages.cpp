/*
 * Gives the all-zero pages of a buffer back to the kernel on Linux, and measures how much of a
 * buffer is resident. The buffer should be private anonymous memory, where a dropped page reads as
 * zeros when next touched, so its contents stay the same. Elsewhere nothing is released and the
 * whole size is reported as resident.
 */
#include "render/ZeroPages.h"

#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace pt {

namespace {
bool AllZero(const std::uint8_t* p, std::size_t n) {
    // Compared a word at a time: every byte of a 10 MiB atlas page is looked at once.
    const std::uint8_t* end = p + n;
    for (; p + sizeof(std::uint64_t) <= end; p += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        // Copying the word out keeps the read valid for any alignment of p.
        std::memcpy(&word, p, sizeof word);
        if (word != 0) return false;
    }
    for (; p < end; ++p)
        if (*p != 0) return false;
    return true;
}
}  // namespace

std::size_t ReleaseZeroPages(void* data, std::size_t bytes) {
#if defined(__linux__)
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // Rounds inwards, since a page at either end may also hold other data. With 4096-byte pages,
    // 10000 bytes starting at 5000 give first 8192 and last 12288: one page.
    const std::uintptr_t first = (begin + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t last = (begin + bytes) / pageSize * pageSize;
    std::size_t released = 0;
    // Runs of zero pages go back in one call each.
    std::uintptr_t runStart = 0, runEnd = 0;
    // Does nothing for an empty run, and counts the bytes only if the kernel accepted the call.
    auto flush = [&] {
        if (runEnd > runStart && madvise(reinterpret_cast<void*>(runStart), runEnd - runStart, MADV_DONTNEED) == 0)
            released += runEnd - runStart;
        runStart = runEnd = 0;
    };
    for (std::uintptr_t page = first; page < last; page += pageSize) {
        if (!AllZero(reinterpret_cast<const std::uint8_t*>(page), pageSize)) {
            flush();
            continue;
        }
        // True at the start of a run, because flush resets runEnd to 0; otherwise the page just
        // extends the current run.
        if (runEnd != page) {
            flush();
            runStart = page;
        }
        runEnd = page + pageSize;
    }
    // A run that reaches the last page has no non-zero page after it to end it.
    flush();
    return released;
#else
    (void)data;
    (void)bytes;
    return 0;
#endif
}

std::size_t ResidentBytes(const void* data, std::size_t bytes) {
#if defined(__linux__)
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t last = (begin + bytes) / pageSize * pageSize;
    // Without a whole page inside, last can fall below first and the unsigned subtraction would
    // wrap.
    if (last <= first) return 0;
    std::vector<unsigned char> in((last - first) / pageSize);
    if (mincore(reinterpret_cast<void*>(first), last - first, in.data()) != 0) return 0;
    std::size_t pages = 0;
    // Only the lowest bit of each mincore byte says whether the page is resident.
    for (unsigned char p : in) pages += p & 1u;
    return pages * pageSize;
#else
    (void)data;
    return bytes;
#endif
}

}  // namespace pt
