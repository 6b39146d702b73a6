// Routine: coroutines with the waits a timed sequence awaits.
#pragma once
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/coroutine_std.h"

namespace engine {

struct RoutineState;

// A timed sequence: a coroutine started with Behaviour::StartCoroutine that suspends on the waits below.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

enum class WaitKind { None, NextFrame, Seconds, Realtime, EndOfFrame, Routine };

namespace detail {
void SetWait(RoutineState* state, WaitKind kind, double amount, std::uint64_t routineId = 0);
bool RoutineFinished(std::uint64_t id);
}  // namespace detail

// Base for the awaitables: they always suspend, so no wait ends within the frame it began.
template <WaitKind K>
struct WaitAwaiter {
    double amount = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h.promise().state, K, amount); }
    void await_resume() const noexcept {}
};

// Waits the given seconds of game time (scaled; stands still while timeScale is 0).
struct WaitForSeconds : WaitAwaiter<WaitKind::Seconds> {
    explicit WaitForSeconds(float s) { amount = s; }
};
// Waits the given seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime : WaitAwaiter<WaitKind::Realtime> {
    explicit WaitForSecondsRealtime(float s) { amount = s; }
};
struct NextFrame : WaitAwaiter<WaitKind::NextFrame> {};
// Resumes after this frame has been drawn.
struct EndOfFrame : WaitAwaiter<WaitKind::EndOfFrame> {};

// A started routine; awaiting it waits until it has finished (or was stopped).
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool finished() const { return detail::RoutineFinished(id_); }

    bool await_ready() const noexcept { return id_ == 0 || finished(); }
    void await_suspend(Routine::Handle h) const { detail::SetWait(h.promise().state, WaitKind::Routine, 0, id_); }
    void await_resume() const noexcept {}

private:
    std::uint64_t id_ = 0;
};

}  // namespace engine
