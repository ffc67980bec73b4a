#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace vex {

/// What a sequence waits for. Made by the functions at the end of this file.
struct Wait {
    enum class Kind { GameSeconds, RealSeconds, Frame, PhysicsStep, EndOfFrame };

    Kind kind = Kind::Frame;
    double due = 0.0; ///< A time or a frame number, by kind.
    std::function<bool()> condition;
};

/// A list of steps with waits between them, written as a coroutine and started with Component::Run:
///
///     Sequence Door::Swing() { Open(); co_await Seconds(2); Close(); }
///
/// One sequence can `co_await` another. Take parameters by value: the sequence outlives its caller.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Suspension {
        bool isOver;

        bool await_ready() const { return isOver; }
        void await_suspend(Handle) const {}
        void await_resume() const {}
    };

    struct promise_type {
        Wait wait;
        Handle inner; ///< The sequence that this one is waiting for. Owned.

        ~promise_type();
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        Suspension await_transform(Wait next);
        Suspension await_transform(Sequence next);
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence();

    /// Runs up to the next wait. False once the last step is done.
    bool Advance();
    const Wait& CurrentWait() const;

private:
    explicit Sequence(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Scaled game time.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait NextPhysicsStep();

/// After this frame has been drawn.
Wait EndOfFrame();

/// Tested at once, then once a frame.
Wait Until(std::function<bool()> condition);

} // namespace vex
