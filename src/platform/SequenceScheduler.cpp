/*
 * Drives coroutines and delayed calls by the scaled time and frame number handed in. Start runs a
 * coroutine to its first suspension, Resume notes what it waits for, and Run resumes those that
 * are due before it makes the due invocations. Entries are looked up again by id after a coroutine
 * has run, since the table may have moved. An ended entry keeps its place with an empty handle
 * until Run calls Compact after its loop.
 */
#include "platform/SequenceScheduler.h"

#include <algorithm>

#include "platform/Component.h"

namespace pt {

namespace {
// Scaled time is summed in double precision, but a wait written as 1 s must still end on
// the frame where a float clock would read 1.0: this tolerance absorbs the rounding of
// summing many frame times.
constexpr double kWaitTolerance = 1e-6;
}  // namespace

SequenceScheduler::~SequenceScheduler() {
    for (Entry& e : entries_)
        if (e.handle) e.handle.destroy();
}

// An empty sequence gives the id 0. The entry is stored before the first resume, so that StopAllOf
// finds it even when called from inside the sequence. An exception thrown before the first wait
// reaches the caller of Start.
SequenceId SequenceScheduler::Start(Component& owner, Sequence sequence, double now, int64_t frame) {
    Sequence::Handle h = sequence.Release();
    if (!h) return {};
    const uint32_t id = nextId_++;
    entries_.push_back(Entry{h, &owner, id, now, frame, false, false, false});
    Resume(entries_.size() - 1, now, frame);
    return SequenceId{id};
}

void SequenceScheduler::Resume(std::size_t index, double now, int64_t frame) {
    const uint32_t id = entries_[index].id;
    Sequence::Handle h = entries_[index].handle;
    // While this is set, Stop and StopAllOf only mark the entry, because destroying a coroutine
    // that is not suspended is undefined. The code after the resume then frees it.
    entries_[index].running = true;
    h.promise().wait = Sequence::WaitKind::None;
    h.resume();
    // The vector may have grown while the sequence ran (it can start others).
    const auto found = IndexOf(id);
    if (!found) return;
    Entry& e = entries_[*found];
    e.running = false;
    if (e.cancelled || h.done()) {
        // Copied out first, because the promise lives in the frame that destroy frees. The error
        // of a cancelled sequence is dropped.
        std::exception_ptr error = h.promise().error;
        h.destroy();
        e.handle = {};
        needsCompact_ = true;
        if (error && !e.cancelled) std::rethrow_exception(error);
        return;
    }
    const auto& p = h.promise();
    e.suspendedInFrame = frame;
    e.waitFrame = p.wait != Sequence::WaitKind::Seconds;
    // Counted from this resume, not from the previous due time: if a wait due at 1.0 is resumed at
    // 1.02, a following 1 s wait ends at 2.02.
    e.wakeAt = p.wait == Sequence::WaitKind::Seconds ? now + static_cast<double>(p.seconds) : now;
}

// Ended entries have no handle and are passed over. Ids start at 1, so a default SequenceId finds
// nothing.
std::optional<std::size_t> SequenceScheduler::IndexOf(uint32_t id) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].id == id && entries_[i].handle) return i;
    return std::nullopt;
}

void SequenceScheduler::Stop(SequenceId id) {
    const auto i = IndexOf(id.value);
    if (!i) return;
    Entry& e = entries_[*i];
    if (e.running) {
        e.cancelled = true;  // freed once it suspends
        return;
    }
    e.handle.destroy();
    e.handle = {};
    needsCompact_ = true;
}

void SequenceScheduler::StopAllOf(const Component& owner) {
    for (Entry& e : entries_) {
        if (e.owner != &owner || !e.handle) continue;
        if (e.running) {
            e.cancelled = true;
        } else {
            e.handle.destroy();
            e.handle = {};
            needsCompact_ = true;
        }
    }
}

bool SequenceScheduler::IsRunning(SequenceId id) const {
    const auto i = IndexOf(id.value);
    return i && !entries_[*i].cancelled;
}

int SequenceScheduler::CountOf(const Component& owner) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.owner == &owner && e.handle && !e.cancelled;
    }));
}

void SequenceScheduler::Invoke(Component& owner, std::string operation, double at) {
    invocations_.push_back(Invocation{&owner, std::move(operation), at, nextInvokeOrder_++});
}

void SequenceScheduler::CancelInvokes(const Component& owner) {
    std::erase_if(invocations_, [&](const Invocation& i) { return i.owner == &owner; });
}

bool SequenceScheduler::IsInvoking(const Component& owner) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& i) { return i.owner == &owner; });
}

void SequenceScheduler::Run(double now, int64_t frame) {
    // Only the sequences present when the pass starts are considered; ones started during
    // the pass already ran up to their first wait.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // A wait of 0 s is due at once, so it is the frame test that holds it until the next
        // frame.
        if (!e.handle || e.cancelled || e.suspendedInFrame >= frame) continue;
        const bool due = e.waitFrame || now + kWaitTolerance >= e.wakeAt;
        if (due && e.owner->IsActiveAndEnabledForSequences()) Resume(i, now, frame);
    }
    Compact();

    // Invocations due now, in the order they were made.
    std::vector<Invocation> due;
    for (auto it = invocations_.begin(); it != invocations_.end();) {
        // Due invocations leave the list before any is called, so an operation can call Invoke
        // safely for this loop; what it adds waits for the next Run.
        if (now + kWaitTolerance >= it->at) {
            due.push_back(std::move(*it));
            it = invocations_.erase(it);
        } else {
            ++it;
        }
    }
    // Due time comes first and the order of the Invoke calls only breaks ties: one due at 2.9 runs
    // before one due at 3.0 that was made earlier.
    std::sort(due.begin(), due.end(), [](const Invocation& a, const Invocation& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
    for (Invocation& inv : due) inv.owner->Call(inv.operation);
}

void SequenceScheduler::Compact() {
    if (!needsCompact_) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
    needsCompact_ = false;
}

}  // namespace pt
