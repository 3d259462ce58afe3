#pragma once

#include <exception>
#include <map>

#include "platform/JobSystem.h"

namespace pt {

// Runs every job on the calling thread at the moment it is scheduled, so results are in
// place before Schedule returns and dependencies hold by construction (a prerequisite
// was scheduled, and so ran, earlier). Complete only reports a failure.
class InlineJobSystem final : public JobSystem {
public:
    JobHandle Schedule(std::function<void()> job, std::span<const JobHandle> dependsOn = {}) override;
    JobHandle ScheduleParallelFor(int count, int batchSize, std::function<void(int index)> body,
                                  std::span<const JobHandle> dependsOn = {}) override;
    void Complete(JobHandle handle) override;
    void CompleteAll() override;
    const char* Name() const override { return "inline"; }

private:
    // Runs run() as job `handle` unless a prerequisite failed; keeps its exception.
    JobHandle Run(const std::function<void()>& run, std::span<const JobHandle> dependsOn);

    uint32_t nextId_ = 1;
    // Only failed jobs are remembered, until completed; any other id is finished.
    std::map<uint32_t, std::exception_ptr> failed_;
};

}  // namespace pt
