#pragma once

#include <sys/mman.h>
#include <sys/types.h>

#include <functional>
#include <new>
#include <stdexcept>

// A copy of this process that does one piece of work. The game keeps state in singletons, so it starts once in each.
class Process {
public:
    // The work says whether it went well.
    explicit Process(const std::function<bool()>& work);

    // Each waits for its end, and one of them must be called. `Kill` is false if it had ended by itself.
    bool Succeeds() const;
    bool Kill() const;

private:
    int Wait() const;

    pid_t id_;
};

// A T that is one and the same in all the processes started from now on. It must hold no pointers, and is never freed.
template <typename T>
T& MakeShared() {
    void* memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("no shared memory");
    return *new (memory) T;
}
