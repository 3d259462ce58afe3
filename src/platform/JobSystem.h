#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>

namespace pt {

// Names a scheduled job. The default handle names no job: completing it does nothing.
struct JobHandle {
    uint32_t id = 0;
};

// Runs the battle's per-frame batch work (hero walk, weapon flight, damage numbers,
// background drift...). The game schedules in its frame tick and completes in its late
// tick, touching the jobs' data only before scheduling and after completion.
//
// Shared rules of every backend:
// - Schedule and Complete are called from one thread (the game's); job bodies must not
//   call back into the job system.
// - A job starts only after every job it depends on has finished.
// - An exception thrown by a job is rethrown by the Complete that names it (or by
//   CompleteAll). A job that depends on a failed job never runs; completing it rethrows
//   the prerequisite's exception.
// - Completing a handle twice, or a default handle, is harmless.
class JobSystem {
public:
    virtual ~JobSystem() = default;

    virtual JobHandle Schedule(std::function<void()> job, std::span<const JobHandle> dependsOn = {}) = 0;

    // Calls body(i) once for every i in [0, count), in batches of batchSize consecutive
    // indices (a batch size below 1 counts as 1). A count of 0 or less calls nothing.
    virtual JobHandle ScheduleParallelFor(int count, int batchSize, std::function<void(int index)> body,
                                          std::span<const JobHandle> dependsOn = {}) = 0;

    // Returns once the job (and so everything it depends on) has finished.
    virtual void Complete(JobHandle handle) = 0;

    // Returns once every scheduled job has finished; rethrows the earliest-scheduled
    // job's exception, if any failed, and forgets every other failure.
    virtual void CompleteAll() = 0;

    virtual const char* Name() const = 0;
};

// The game's jobs are so small (1 to 63 entries) that handing them to other threads
// costs far more than running them; bench/JobSystemBench.cpp shows the difference.
inline constexpr std::string_view kDefaultJobBackend = "inline";

// backend: "inline" or "threaded"; anything else throws std::invalid_argument.
std::unique_ptr<JobSystem> MakeJobSystem(std::string_view backend);

}  // namespace pt
