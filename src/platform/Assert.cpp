/*
 * Prints a failed check's message, place and condition to stderr, then aborts the process.
 */
#include "platform/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace pt {

void AssertFailed(std::string_view condition, std::string_view message, const char* file, int line) {
    // The views may lack a terminator, so their lengths bound the printing.
    std::fprintf(stderr, "planet-toss: %.*s (%s:%d: %.*s)\n", static_cast<int>(message.size()), message.data(), file,
                 line, static_cast<int>(condition.size()), condition.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace pt
