#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/JobSystem.h"

namespace pt {

// Spreads jobs over a pool of worker threads. A parallel-for is cut into batches that
// workers take from one shared queue; the thread waiting in Complete takes batches too,
// so a pool with no workers still finishes everything.
class ThreadedJobSystem final : public JobSystem {
public:
    // The game's batches are tiny (at most 63 entries), so a few workers suffice; every
    // extra thread only adds wake-ups.
    static constexpr int kMaxDefaultWorkers = 3;
    static int DefaultWorkerCount();

    explicit ThreadedJobSystem(int workerCount = DefaultWorkerCount());
    ~ThreadedJobSystem() override;
    ThreadedJobSystem(const ThreadedJobSystem&) = delete;
    ThreadedJobSystem& operator=(const ThreadedJobSystem&) = delete;

    JobHandle Schedule(std::function<void()> job, std::span<const JobHandle> dependsOn = {}) override;
    JobHandle ScheduleParallelFor(int count, int batchSize, std::function<void(int index)> body,
                                  std::span<const JobHandle> dependsOn = {}) override;
    void Complete(JobHandle handle) override;
    void CompleteAll() override;
    const char* Name() const override { return "threaded"; }

    int WorkerCount() const { return static_cast<int>(workers_.size()); }

private:
    struct Job {
        uint32_t id = 0;
        std::function<void()> single;       // a plain job, or
        std::function<void(int)> body;      // a parallel-for over [0, count)
        int count = 0;
        int batchSize = 1;
        int batchesLeft = 0;
        int dependenciesLeft = 0;
        bool finished = false;
        std::exception_ptr error;
        std::vector<std::shared_ptr<Job>> dependents;
    };
    struct Batch {
        std::shared_ptr<Job> job;
        int begin = 0;
        int end = 0;
    };

    JobHandle Add(std::shared_ptr<Job> job, std::span<const JobHandle> dependsOn);
    void StartLocked(const std::shared_ptr<Job>& job, std::vector<std::shared_ptr<Job>>& finishing);
    void FinishLocked(std::vector<std::shared_ptr<Job>> finishing);
    // Takes one batch off the queue and runs it with the lock released.
    void RunOneBatch(std::unique_lock<std::mutex>& lock);
    void WaitUntil(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done);
    void WorkerLoop();

    std::mutex mutex_;
    std::condition_variable batchQueued_;
    std::condition_variable jobFinished_;
    std::deque<Batch> queue_;
    // Unfinished jobs and failed ones not yet completed; an id missing here has finished.
    std::map<uint32_t, std::shared_ptr<Job>> jobs_;
    int unfinished_ = 0;
    uint32_t nextId_ = 1;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace pt
