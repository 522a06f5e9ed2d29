#include "engine/Scheduler.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Lets a wait of a whole number of frames end on its frame, however the sums of frame times round.
constexpr double kTimeSlack = 1e-5;

}  // namespace

// One started routine, with the routines that it is awaiting stacked on top of it.
struct Task {
    bool IsRunning() const { return !stopped && *ownerAlive && !stack.empty(); }

    void Push(Routine routine) {
        routine.coroutine_.promise().task = this;
        stack.push_back(std::move(routine));
    }

    void Suspend(Wait next) {
        wait = std::move(next);
        waiting = true;
        frame = Time::FrameCount();
        deadline = wait.seconds - kTimeSlack + (wait.kind == Wait::Kind::RealSeconds ? Time::RealTime() : Time::Now());
    }

    bool IsDue(Scheduler::Phase phase) const {
        if (!waiting) return false;
        if (phase == Scheduler::Phase::EndOfFrame) return wait.kind == Wait::Kind::EndOfFrame;
        if (frame == Time::FrameCount()) return false;
        switch (wait.kind) {
            case Wait::Kind::NextFrame:
                return true;
            case Wait::Kind::EndOfFrame:
                return false;
            case Wait::Kind::Seconds:
                return Time::Now() >= deadline;
            case Wait::Kind::RealSeconds:
                return Time::RealTime() >= deadline;
            case Wait::Kind::Until:
                return wait.condition();
        }
        return false;
    }

    void Resume() {
        waiting = false;
        while (!waiting && IsRunning()) {
            const auto coroutine = stack.back().coroutine_;
            coroutine.resume();
            if (!coroutine.done()) continue;
            if (coroutine.promise().error) std::rethrow_exception(coroutine.promise().error);
            stack.pop_back();
        }
    }

    // Runs a step of this task; an exception from it ends the task.
    template <typename Step>
    void Attempt(Step step) {
        bool succeeded = false;
        Log::Guard(name, [&] {
            step();
            succeeded = true;
        });
        if (!succeeded) stopped = true;
    }

    ~Task() {
        while (!stack.empty()) stack.pop_back();  // inner routines may refer to the locals of outer ones
    }

    std::string name;
    std::shared_ptr<const bool> ownerAlive;
    std::vector<Routine> stack;
    Wait wait;
    long frame = 0;
    double deadline = 0;
    bool waiting = false;
    bool stopped = false;
};

RoutineHandle Scheduler::Start(const Tracked& owner, std::string name, Routine routine) {
    const auto task = std::make_shared<Task>();
    task->name = std::move(name);
    task->ownerAlive = owner.Lifetime();
    task->Push(std::move(routine));
    tasks_.push_back(task);
    task->Attempt([&] { task->Resume(); });
    return RoutineHandle(task);
}

void Scheduler::StopAll(const Tracked& owner) {
    const auto lifetime = owner.Lifetime();
    for (const auto& task : tasks_) {
        if (task->ownerAlive == lifetime) task->stopped = true;
    }
}

void Scheduler::Run(Phase phase) {
    // By index and to the present end: resuming a task may start others.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        Task& task = *tasks_[i];
        if (!task.IsRunning()) continue;
        task.Attempt([&] {
            if (task.IsDue(phase)) task.Resume();
        });
    }
}

void Scheduler::Sweep() {
    std::erase_if(tasks_, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace engine

std::suspend_always Routine::promise_type::await_transform(engine::Wait wait) {
    task->Suspend(std::move(wait));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    task->Push(std::move(inner));
    return {};
}

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto task = task_.lock()) task->stopped = true;
}
