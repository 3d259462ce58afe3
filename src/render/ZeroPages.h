#pragma once
// Memory pages that hold nothing but zero bytes, given back to the system while their
// block stays allocated: reading them still gives zeros, and they take no memory until
// something is written there again. A sprite atlas's page is largely the packing's empty
// room, zeroed when it is made and never drawn into.
#include <cstddef>

namespace pt {

// Gives back every whole memory page inside [data, data + bytes) that is all zeros;
// returns the bytes given back. The block must be ordinary private memory (malloc'd or
// anonymously mapped), not a file's or one shared with another process.
std::size_t ReleaseZeroPages(void* data, std::size_t bytes);
// The bytes of the whole memory pages inside [data, data + bytes) that take memory now.
std::size_t ResidentBytes(const void* data, std::size_t bytes);

}  // namespace pt
