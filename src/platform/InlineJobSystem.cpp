/*
 * Both scheduling calls end in Run, which executes the work before returning and records a thrown
 * exception in failed_ under the new handle's id. Later jobs look their prerequisites up there,
 * and Complete or CompleteAll takes the entry out and rethrows it. An id absent from the map
 * therefore has nothing left to report.
 */
#include "platform/InlineJobSystem.h"

namespace pt {

JobHandle InlineJobSystem::Schedule(std::function<void()> job, std::span<const JobHandle> dependsOn) {
    return Run(job, dependsOn);
}

// Batches only matter when work is spread over threads; here the indices run in order.
JobHandle InlineJobSystem::ScheduleParallelFor(int count, int /*batchSize*/, std::function<void(int index)> body,
                                               std::span<const JobHandle> dependsOn) {
    return Run(
        [count, &body] {
            for (int i = 0; i < count; ++i) {
                body(i);
            }
        },
        dependsOn);
}

JobHandle InlineJobSystem::Run(const std::function<void()>& run, std::span<const JobHandle> dependsOn) {
    const JobHandle handle{nextId_};
    if (++nextId_ == 0) {
        nextId_ = 1;  // 0 stays the empty handle
    }
    for (const JobHandle dependency : dependsOn) {
        if (auto it = failed_.find(dependency.id); it != failed_.end()) {
            // The dependent inherits the exception, so if job 1 throws, a chain 1, 2, 3 has an
            // entry for each id.
            failed_[handle.id] = it->second;
            return handle;
        }
    }
    try {
        run();
    } catch (...) {
        failed_[handle.id] = std::current_exception();
    }
    return handle;
}

void InlineJobSystem::Complete(JobHandle handle) {
    auto it = failed_.find(handle.id);
    if (it == failed_.end()) {
        return;
    }
    // Copied first, because erasing the entry destroys the map's own pointer to the exception.
    const std::exception_ptr error = it->second;
    failed_.erase(it);
    std::rethrow_exception(error);
}

void InlineJobSystem::CompleteAll() {
    if (failed_.empty()) {
        return;
    }
    const std::exception_ptr error = failed_.begin()->second;
    failed_.clear();
    std::rethrow_exception(error);
}

}  // namespace pt
