/*
 * Runs jobs on worker threads that share one queue of batches, with one mutex over all the
 * bookkeeping that is let go while job code runs. A job is cut into batches once its dependencies
 * are done; its last batch finishes it, which in turn starts its dependents. A thread that waits
 * runs queued batches itself, so jobs get done even without workers. A failure passes to the
 * dependents, which then don't run, and a failed job stays listed until Complete or CompleteAll
 * collects it.
 */
#include "platform/ThreadedJobSystem.h"

#include <algorithm>

namespace pt {

int ThreadedJobSystem::DefaultWorkerCount() {
    // The calling thread helps while it waits, so it counts as one of the cores.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency() may return 0 when the count is unknown; the lower bound turns the
    // resulting -1 into one worker.
    return std::clamp(cores - 1, 1, kMaxDefaultWorkers);
}

ThreadedJobSystem::ThreadedJobSystem(int workerCount) {
    workers_.reserve(static_cast<size_t>(std::max(workerCount, 0)));
    for (int i = 0; i < workerCount; ++i) {
        workers_.emplace_back([this] { WorkerLoop(); });
    }
}

ThreadedJobSystem::~ThreadedJobSystem() {
    {
        std::unique_lock lock(mutex_);
        // Jobs may still reference the caller's data: let them finish before stopping.
        WaitUntil(lock, [this] { return unfinished_ == 0; });
        // Set under the mutex, so a worker can't test the old value and then fall asleep after the
        // notification has gone.
        stopping_ = true;
    }
    batchQueued_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

JobHandle ThreadedJobSystem::Schedule(std::function<void()> job, std::span<const JobHandle> dependsOn) {
    auto record = std::make_shared<Job>();
    record->single = std::move(job);
    record->count = 1;
    return Add(std::move(record), dependsOn);
}

JobHandle ThreadedJobSystem::ScheduleParallelFor(int count, int batchSize, std::function<void(int index)> body,
                                                 std::span<const JobHandle> dependsOn) {
    auto record = std::make_shared<Job>();
    record->body = std::move(body);
    record->count = std::max(count, 0);
    record->batchSize = std::max(batchSize, 1);
    return Add(std::move(record), dependsOn);
}

JobHandle ThreadedJobSystem::Add(std::shared_ptr<Job> job, std::span<const JobHandle> dependsOn) {
    std::unique_lock lock(mutex_);
    job->id = nextId_;
    if (++nextId_ == 0) {
        nextId_ = 1;  // 0 stays the empty handle
    }
    for (const JobHandle dependency : dependsOn) {
        auto it = jobs_.find(dependency.id);
        if (it == jobs_.end()) {
            continue;  // finished long ago, or never existed
        }
        Job& prerequisite = *it->second;
        if (!prerequisite.finished) {
            // The mutex is held throughout, so the prerequisite can't finish between the test and
            // this registration. One listed twice is added and counted twice, and the counts still
            // balance.
            prerequisite.dependents.push_back(job);
            ++job->dependenciesLeft;
        } else if (!job->error) {
            job->error = prerequisite.error;  // finished jobs stay listed only when they failed
        }
    }
    jobs_.emplace(job->id, job);
    ++unfinished_;
    const JobHandle handle{job->id};
    if (job->dependenciesLeft == 0) {
        std::vector<std::shared_ptr<Job>> finishing;
        StartLocked(job, finishing);
        FinishLocked(std::move(finishing));
    }
    return handle;
}

void ThreadedJobSystem::StartLocked(const std::shared_ptr<Job>& job, std::vector<std::shared_ptr<Job>>& finishing) {
    if (job->error || job->count == 0) {
        finishing.push_back(job);  // nothing to run
        return;
    }
    // 10 items in batches of 4 become [0, 4), [4, 8) and [8, 10), so batchesLeft ends at 3.
    for (int begin = 0; begin < job->count; begin += job->batchSize) {
        queue_.push_back(Batch{job, begin, std::min(begin + job->batchSize, job->count)});
        ++job->batchesLeft;
    }
    if (job->batchesLeft >= static_cast<int>(workers_.size())) {
        batchQueued_.notify_all();
    } else {
        for (int i = 0; i < job->batchesLeft; ++i) {
            batchQueued_.notify_one();
        }
    }
}

void ThreadedJobSystem::FinishLocked(std::vector<std::shared_ptr<Job>> finishing) {
    if (finishing.empty()) {
        return;
    }
    // A list instead of recursion: a dependent with nothing to run is appended by StartLocked and
    // handled by this same loop. The local pointer keeps the job alive after it leaves the table.
    while (!finishing.empty()) {
        const std::shared_ptr<Job> job = std::move(finishing.back());
        finishing.pop_back();
        job->finished = true;
        --unfinished_;
        if (!job->error) {
            jobs_.erase(job->id);
        }
        for (const std::shared_ptr<Job>& dependent : job->dependents) {
            if (job->error && !dependent->error) {
                dependent->error = job->error;
            }
            if (--dependent->dependenciesLeft == 0) {
                StartLocked(dependent, finishing);
            }
        }
        job->dependents.clear();
    }
    jobFinished_.notify_all();
}

void ThreadedJobSystem::RunOneBatch(std::unique_lock<std::mutex>& lock) {
    Batch batch = std::move(queue_.front());
    queue_.pop_front();
    Job& job = *batch.job;
    if (!job.error) {  // a failed job skips its remaining batches
        lock.unlock();
        std::exception_ptr error;
        try {
            if (job.single) {
                job.single();
            } else {
                for (int i = batch.begin; i < batch.end; ++i) {
                    job.body(i);
                }
            }
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        if (error && !job.error) {
            job.error = error;
        }
    }
    // Skipped batches are counted as well, and under the mutex, so exactly one thread sees zero
    // and finishes the job.
    if (--job.batchesLeft == 0) {
        FinishLocked({batch.job});
    }
}

// Runs whichever batch is next, not just those of the awaited job, so a long foreign batch can
// delay the return. `done` is called with the mutex held.
void ThreadedJobSystem::WaitUntil(std::unique_lock<std::mutex>& lock, const std::function<bool()>& done) {
    while (!done()) {
        if (!queue_.empty()) {
            RunOneBatch(lock);
        } else {
            jobFinished_.wait(lock);
        }
    }
}

void ThreadedJobSystem::Complete(JobHandle handle) {
    std::unique_lock lock(mutex_);
    auto it = jobs_.find(handle.id);
    if (it == jobs_.end()) {
        return;
    }
    // A successful job is erased as it finishes, so the wait needs its own pointer rather than the
    // iterator.
    const std::shared_ptr<Job> job = it->second;
    WaitUntil(lock, [&job] { return job->finished; });
    if (job->error) {
        jobs_.erase(job->id);
        std::rethrow_exception(job->error);
    }
}

void ThreadedJobSystem::CompleteAll() {
    std::unique_lock lock(mutex_);
    WaitUntil(lock, [this] { return unfinished_ == 0; });
    if (jobs_.empty()) {
        return;
    }
    // With nothing unfinished, the jobs still listed are the failed ones. If several failed, the
    // first in the table is rethrown and the others' errors are dropped.
    const std::exception_ptr error = jobs_.begin()->second->error;
    jobs_.clear();
    std::rethrow_exception(error);
}

void ThreadedJobSystem::WorkerLoop() {
    std::unique_lock lock(mutex_);
    while (true) {
        batchQueued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return;  // stopping, and nothing left to run
        }
        RunOneBatch(lock);
    }
}

}  // namespace pt
