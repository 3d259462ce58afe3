#pragma once
// Timed sequences: C++20 coroutines owned by a component. A sequence runs until its
// first wait when started, then resumes in the frame loop after its wait:
//   co_await Wait(0.5f);   // half a second of scaled game time
//   co_await NextFrame();  // the next frame
// A component's sequences end when its object stops being active in the hierarchy or
// is destroyed; the coroutine frame is freed then, so nothing resumes into freed memory.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace pt {

class Sequence {
public:
    enum class WaitKind : uint8_t { None, Seconds, Frame };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        float seconds = 0.0f;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    // Hands the coroutine to the scheduler, which then owns and frees it.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitAwaiter {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept {
        h.promise().wait = Sequence::WaitKind::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = Sequence::WaitKind::Frame; }
    void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time (a wait of 0 or less still lasts until the next frame).
inline WaitAwaiter Wait(float seconds) { return WaitAwaiter{seconds}; }
inline NextFrameAwaiter NextFrame() { return NextFrameAwaiter{}; }

struct SequenceId {
    uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(SequenceId, SequenceId) = default;
};

}  // namespace pt
