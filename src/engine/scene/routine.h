#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// The result of a coroutine that waits on the frame clock. Hand it to Component::start_routine. Take parameters by
/// value, and write it as a member function: a lambda's captures would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        float wait = 0.f;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    /// Runs to the next wait and passes on what the routine threw.
    void resume();
    bool is_done() const { return frame_.done(); }
    float wait() const { return frame_.promise().wait; }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

struct RoutineWait {
    float seconds;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> frame) const { frame.promise().wait = seconds; }
    void await_resume() const {}
};

/// `co_await wait_seconds(1)`. Even a wait of 0 resumes in a later frame.
inline RoutineWait wait_seconds(float seconds) { return {seconds}; }
inline RoutineWait next_frame() { return {0.f}; }

}  // namespace engine
