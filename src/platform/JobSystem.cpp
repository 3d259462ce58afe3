/*
 * Turns a backend name into a new job system owned by the caller; the match is exact and
 * case-sensitive, so "Inline" throws rather than falling back.
 */
#include "platform/JobSystem.h"

#include <stdexcept>
#include <string>

#include "platform/InlineJobSystem.h"
#include "platform/ThreadedJobSystem.h"

namespace pt {

std::unique_ptr<JobSystem> MakeJobSystem(std::string_view backend) {
    if (backend == "inline") {
        return std::make_unique<InlineJobSystem>();
    }
    if (backend == "threaded") {
        return std::make_unique<ThreadedJobSystem>();
    }
    throw std::invalid_argument("unknown job backend \"" + std::string(backend) + "\" (expected inline or threaded)");
}

}  // namespace pt
