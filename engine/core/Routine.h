#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

using RoutineId = std::uint64_t;

// What a suspended sequence waits for; read by the scheduler after each step.
struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame, Until };
    Kind kind = Kind::None;
    double seconds = 0.0;
    std::function<bool()> until;
};

// A timed sequence. Lazy: nothing runs until a component starts it, and from then on the
// scheduler owns the frame.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        // Only the engine's awaitables are accepted.
        template <class A>
        A&& await_transform(A&& a) {
            static_assert(std::remove_reference_t<A>::isEngineAwaitable, "timed sequences may only await the engine's waits");
            return std::forward<A>(a);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

private:
    explicit Routine(Handle h) : h_(h) {}
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {
struct WaitAwaitable {
    static constexpr bool isEngineAwaitable = true;
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace detail

// Game-time seconds; ends at the first frame at which that much time has passed, never
// in the frame it began.
inline detail::WaitAwaitable Wait(double seconds) {
    return {RoutineWait{RoutineWait::Kind::Seconds, seconds, {}}};
}
inline detail::WaitAwaitable NextFrame() { return {RoutineWait{RoutineWait::Kind::NextFrame, 0.0, {}}}; }
inline detail::WaitAwaitable WaitUntil(std::function<bool()> predicate) {
    return {RoutineWait{RoutineWait::Kind::Until, 0.0, std::move(predicate)}};
}

} // namespace eng
