/*
 * Holds every job system backend to one contract by running the same tests on each. Jobs are
 * scheduled with optional prerequisites and return handles, and waiting on a handle is what makes
 * a job's results readable and brings its exception to the caller. The tests therefore write to
 * plain local variables and read them only after Complete, CompleteAll or the destruction of the
 * system. Two short tests at the end cover choosing a backend by name and the immediate execution
 * of the inline one.
 */
#include "platform/JobSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/InlineJobSystem.h"
#include "platform/ThreadedJobSystem.h"

namespace pt {
namespace {

// The factory is a plain function pointer, so the lambdas that fill it must not capture anything.
struct Backend {
    const char* label;
    std::unique_ptr<JobSystem> (*make)();
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. It has to stay in
// the namespace of Backend, or failures would show raw bytes in place of the label.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.label; }

class JobSystemTest : public testing::TestWithParam<Backend> {
protected:
    // Each test gets a fresh system. It outlives the locals of the test body, so jobs that refer
    // to those locals must be finished before the body returns.
    std::unique_ptr<JobSystem> jobs_ = GetParam().make();
};

TEST_P(JobSystemTest, ParallelForCallsEveryIndexExactlyOnce) {
    constexpr int kMaxCount = 63;
    for (const int count : {0, 1, 5, 12, 30, 63}) {
        // The sizes include zero and one larger than every count. With count 63 and batch size 4
        // the last batch is short: 15 full batches cover 60 indices and 3 remain.
        for (const int batchSize : {0, 1, 4, 32, 100}) {
            // The last slot counts calls with an index outside [0, count).
            std::array<std::atomic<int>, kMaxCount + 1> calls{};
            const JobHandle handle = jobs_->ScheduleParallelFor(count, batchSize, [&calls, count](int i) {
                // With count 12, a stray index 12 lands in slot 63 and not in slot 12, which the
                // loop below would not look at. The counters are atomic because batches may run on
                // several threads at once.
                ++calls[static_cast<size_t>(i < 0 || i >= count ? kMaxCount : i)];
            });
            jobs_->Complete(handle);
            for (int i = 0; i < count; ++i) {
                EXPECT_EQ(calls[static_cast<size_t>(i)].load(), 1)
                    << "index " << i << ", count " << count << ", batch size " << batchSize;
            }
            EXPECT_EQ(calls[kMaxCount].load(), 0) << "count " << count << ", batch size " << batchSize;
        }
    }
}

TEST_P(JobSystemTest, JobStartsOnlyAfterEveryPrerequisiteFinished) {
    // A diamond: first -> (left, right) -> last. Each job notes when it ran.
    std::atomic<int> clock{0};
    // These can be plain integers because each is written by a single job and read after Complete.
    // The clock is atomic since left and right may run at the same time.
    int first = -1;
    int left = -1;
    int right = -1;
    int last = -1;
    const JobHandle a = jobs_->Schedule([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // gives a wrong order a chance to show
        first = clock++;
    });
    const std::array<JobHandle, 1> afterA{a};
    const JobHandle b = jobs_->Schedule([&] { left = clock++; }, afterA);
    const JobHandle c = jobs_->Schedule([&] { right = clock++; }, afterA);
    const std::array<JobHandle, 2> afterBoth{b, c};
    const JobHandle d = jobs_->Schedule([&] { last = clock++; }, afterBoth);
    jobs_->Complete(d);
    EXPECT_EQ(first, 0);
    EXPECT_GT(left, first);
    EXPECT_GT(right, first);
    // The first job draws 0, the middle two draw 1 and 2 in either order, and the last one must
    // get 3.
    EXPECT_EQ(last, 3);
}

TEST_P(JobSystemTest, ParallelForSeesEveryBatchOfItsPrerequisite) {
    constexpr int kCount = 63;
    std::vector<int> written(kCount, 0);
    std::vector<int> read(kCount, 0);
    // Index 3 reads entry 4, which belongs to the next batch and holds 5. Index 62 wraps round to
    // entry 0 and reads 1. A reader that waited for only part of the writing could find a 0 there.
    const JobHandle write = jobs_->ScheduleParallelFor(kCount, 4, [&written](int i) { written[static_cast<size_t>(i)] = i + 1; });
    const std::array<JobHandle, 1> afterWrite{write};
    // Each entry reads its neighbour, which another batch wrote.
    const JobHandle readBack = jobs_->ScheduleParallelFor(
        kCount, 4, [&](int i) { read[static_cast<size_t>(i)] = written[static_cast<size_t>((i + 1) % kCount)]; },
        afterWrite);
    jobs_->Complete(readBack);
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(read[static_cast<size_t>(i)], (i + 1) % kCount + 1) << "index " << i;
    }
}

TEST_P(JobSystemTest, CompletingTwiceOrAnEmptyHandleIsHarmless) {
    int runs = 0;
    const JobHandle handle = jobs_->Schedule([&runs] { ++runs; });
    jobs_->Complete(handle);
    jobs_->Complete(handle);
    jobs_->Complete(JobHandle{});
    jobs_->CompleteAll();
    EXPECT_EQ(runs, 1);

    // A finished, completed job is still a valid prerequisite.
    const std::array<JobHandle, 2> done{handle, JobHandle{}};
    // An empty handle among the prerequisites counts as already finished, so this job is not held
    // up by it.
    jobs_->Complete(jobs_->Schedule([&runs] { ++runs; }, done));
    EXPECT_EQ(runs, 2);
}

TEST_P(JobSystemTest, CompleteAllWaitsForEveryJob) {
    std::vector<int> results(20, 0);
    for (int job = 0; job < 20; ++job) {
        // The handles are dropped on purpose, which leaves CompleteAll as the only way to wait.
        // The job number is captured by value because the loop variable changes while jobs may
        // still be pending, and only index 0 writes, so each element has one writer.
        jobs_->ScheduleParallelFor(3, 1, [&results, job](int i) {
            if (i == 0) {
                results[static_cast<size_t>(job)] = job;
            }
        });
    }
    jobs_->CompleteAll();
    for (int job = 0; job < 20; ++job) {
        EXPECT_EQ(results[static_cast<size_t>(job)], job);
    }
}

TEST_P(JobSystemTest, ExceptionIsRethrownOnceByComplete) {
    const JobHandle failing = jobs_->Schedule([] { throw std::runtime_error("job broke"); });
    EXPECT_THROW(jobs_->Complete(failing), std::runtime_error);
    // The first Complete hands over the exception and clears it, so neither a second Complete nor
    // CompleteAll throws it again.
    EXPECT_NO_THROW(jobs_->Complete(failing));
    EXPECT_NO_THROW(jobs_->CompleteAll());
}

TEST_P(JobSystemTest, ExceptionInOneIndexFailsTheWholeParallelFor) {
    // Index 17 lies in the middle of a batch, 16 to 19, so the failure must be noticed away from
    // the batch borders too. The type of the exception has to survive the trip to the waiting
    // thread.
    const JobHandle failing = jobs_->ScheduleParallelFor(30, 4, [](int i) {
        if (i == 17) {
            throw std::out_of_range("index 17");
        }
    });
    EXPECT_THROW(jobs_->Complete(failing), std::out_of_range);
}

TEST_P(JobSystemTest, DependentOfAFailedJobNeverRunsAndReportsTheFailure) {
    bool dependentRan = false;
    const JobHandle failing = jobs_->Schedule([] { throw std::runtime_error("prerequisite broke"); });
    const std::array<JobHandle, 1> afterFailing{failing};
    const JobHandle dependent = jobs_->Schedule([&dependentRan] { dependentRan = true; }, afterFailing);
    // A try block is used so that the message can be compared, proving that the dependent passes
    // on its prerequisite's own error.
    try {
        jobs_->Complete(dependent);
        ADD_FAILURE() << "the dependent's Complete should rethrow";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "prerequisite broke");
    }
    EXPECT_FALSE(dependentRan);
    // The prerequisite's own failure is still reported, once, by CompleteAll.
    EXPECT_THROW(jobs_->CompleteAll(), std::runtime_error);
    // Both reports have been made by now, one for the dependent and one for the prerequisite, so
    // nothing is left to throw.
    EXPECT_NO_THROW(jobs_->CompleteAll());
}

TEST_P(JobSystemTest, DestroyingTheSystemFinishesPendingJobs) {
    std::vector<int> results(12, 0);
    jobs_->ScheduleParallelFor(12, 2, [&results](int i) { results[static_cast<size_t>(i)] = 1; });
    // Destruction is the only wait in this test. It must finish the pending batches, since they
    // write into a vector owned by the test body.
    jobs_.reset();
    EXPECT_EQ(std::count(results.begin(), results.end(), 1), 12);
}

// The last argument builds the test names from the labels, which must therefore be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Backends, JobSystemTest,
    testing::Values(Backend{"inline", [] { return MakeJobSystem("inline"); }},
                    Backend{"threaded", [] { return MakeJobSystem("threaded"); }},
                    // No workers: the thread waiting in Complete must do all the work.
                    Backend{"threadedNoWorkers",
                            []() -> std::unique_ptr<JobSystem> { return std::make_unique<ThreadedJobSystem>(0); }},
                    Backend{"threadedManyWorkers",
                            []() -> std::unique_ptr<JobSystem> { return std::make_unique<ThreadedJobSystem>(8); }}),
    [](const testing::TestParamInfo<Backend>& param) { return std::string(param.param.label); });

TEST(MakeJobSystemTest, NamesTheBackendAndRejectsUnknownOnes) {
    // The temporary system lives until the end of the full expression, so the name it returns can
    // still be compared here.
    EXPECT_STREQ(MakeJobSystem("inline")->Name(), "inline");
    EXPECT_STREQ(MakeJobSystem("threaded")->Name(), "threaded");
    EXPECT_THROW(MakeJobSystem("gpu"), std::invalid_argument);
}

TEST(InlineJobSystemTest, RunsAtScheduleTime) {
    InlineJobSystem jobs;
    int value = 0;
    jobs.Schedule([&value] { value = 7; });
    // There is no Complete before this check: the inline backend has already run the job when
    // Schedule returns.
    EXPECT_EQ(value, 7);
}

}  // namespace
}  // namespace pt
