/*
 * Forks a child that runs the work and turns its answer into an exit code, which the parent
 * collects with waitpid.
 */
#include "support/Process.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

// An exception must not unwind into the copy of the caller.
[[noreturn]] void Run(const std::function<bool()>& work) noexcept {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    _exit(work() ? 0 : 1);
}

}  // namespace

Process::Process(const std::function<bool()>& work) : id_(fork()) {
    if (id_ < 0) throw std::runtime_error("cannot start a process");
    if (id_ == 0) Run(work);
}

bool Process::Succeeds() const {
    return Wait() == 0;
}

bool Process::Kill() const {
    kill(id_, SIGKILL);
    const int status = Wait();
    // A child that had already exited keeps its own exit status, since a signal does nothing to a
    // zombie.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int Process::Wait() const {
    int status = -1;
    while (waitpid(id_, &status, 0) < 0 && errno == EINTR) continue;
    return status;
}
