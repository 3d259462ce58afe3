#pragma once
// Runs the timed sequences and delayed named operations of all components.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Sequence.h"

namespace pt {

class Component;

class SequenceScheduler {
public:
    SequenceScheduler() = default;
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;
    ~SequenceScheduler();

    // Runs the sequence up to its first wait, then keeps it until it finishes.
    SequenceId Start(Component& owner, Sequence sequence, double now, int64_t frame);
    void Stop(SequenceId id);
    void StopAllOf(const Component& owner);
    bool IsRunning(SequenceId id) const;
    int CountOf(const Component& owner) const;

    // Calls the named operation on `owner` once `delay` seconds of scaled time have passed.
    void Invoke(Component& owner, std::string operation, double at);
    void CancelInvokes(const Component& owner);
    bool IsInvoking(const Component& owner) const;

    // Resumes every sequence whose wait has run out at scaled time `now` in frame
    // `frame`, and makes the invocations that are due.
    void Run(double now, int64_t frame);

private:
    struct Entry {
        Sequence::Handle handle;
        Component* owner = nullptr;
        uint32_t id = 0;
        double wakeAt = 0.0;
        int64_t suspendedInFrame = 0;
        bool waitFrame = false;
        bool running = false;
        bool cancelled = false;
    };
    struct Invocation {
        Component* owner;
        std::string operation;
        double at;
        uint64_t order;
    };

    void Resume(std::size_t index, double now, int64_t frame);
    void Compact();
    std::optional<std::size_t> IndexOf(uint32_t id) const;

    std::vector<Entry> entries_;
    std::vector<Invocation> invocations_;
    uint32_t nextId_ = 1;
    uint64_t nextInvokeOrder_ = 0;
    bool needsCompact_ = false;
};

}  // namespace pt
