#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct Task;

// What a suspended routine is waiting for.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Until };

    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> condition{};
};

}  // namespace engine

// A timed sequence of steps, written as a coroutine and run by Node::StartRoutine.
// Write routines as member functions that take their arguments by value, never as capturing lambdas.
// A routine may await the waits below, or another Routine, which then runs to its end first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always await_transform(engine::Wait wait);
        std::suspend_always await_transform(Routine inner);

        engine::Task* task = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

private:
    friend struct engine::Task;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

// Refers to a started routine. An empty or finished one is not running, and stopping it does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<engine::Task> task) : task_(std::move(task)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<engine::Task> task_;
};

inline engine::Wait NextFrame() {
    return {engine::Wait::Kind::NextFrame};
}
inline engine::Wait EndOfFrame() {
    return {engine::Wait::Kind::EndOfFrame};
}
inline engine::Wait Seconds(float seconds) {
    return {engine::Wait::Kind::Seconds, seconds};
}
// Like Seconds, whatever the time scale.
inline engine::Wait RealSeconds(float seconds) {
    return {engine::Wait::Kind::RealSeconds, seconds};
}
// Asks once a frame, from the next frame on.
inline engine::Wait Until(std::function<bool()> condition) {
    return {engine::Wait::Kind::Until, 0, std::move(condition)};
}
