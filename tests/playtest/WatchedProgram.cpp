/*
 * Runs a neighbouring program as a child process and reads its costs from outside. The constructor
 * forks, sends the child's standard error into a pipe and blocks until a log line tells of a
 * rendered frame, so a finished object stands for a program that has drawn. The measurements then
 * need only the process id: its processor clock, and its status under /proc. The id stays valid
 * until the destructor kills and reaps the child.
 */
#include "WatchedProgram.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Stopwatch.h"

WatchedProgram::WatchedProgram(const std::string& name, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), std::filesystem::canonical("/proc/self/exe").replace_filename(name));
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start " + name);
    if (id_ == 0) {
        // The copy made by dup2 does not inherit O_CLOEXEC, so standard error survives execv while
        // both original pipe ends close.
        dup2(ends[1], STDERR_FILENO);
        std::signal(SIGPIPE, SIG_IGN);  // nobody reads on after the first frame
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QT_QUICK_BACKEND", "software", 1);
        // Qt then reports every frame, so the program needs no code for being measured.
        setenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true", 1);
        setenv("QT_FORCE_STDERR_LOGGING", "1", 1);
        execv(words[0], words.data());
        _exit(1);
    }
    // While the parent held a write end, the loop below would never see the end of the log of a
    // child that died early.
    close(ends[1]);

    // Opening the pipe through /proc gives the stream a descriptor of its own, so the raw one can
    // be closed at once.
    std::ifstream log("/proc/self/fd/" + std::to_string(ends[0]));
    close(ends[0]);
    for (std::string line; std::getline(log, line);) {
        if (line.find("Frame rendered") != std::string::npos) return;
    }
    // No destructor runs for an object whose constructor throws, so the child is reaped here.
    waitpid(id_, nullptr, 0);
    throw std::runtime_error(name + " drew no frame");
}

WatchedProgram::~WatchedProgram() {
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

// The result is the total since the start, not the share of this wait; the cost of an interval is
// the difference between two calls.
double WatchedProgram::BusySecondsAfter(double seconds) const {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    clockid_t clock{};
    clock_getcpuclockid(id_, &clock);
    return Stopwatch::Read(clock);
}

double Megabytes(pid_t process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;) {
        // A line such as "VmRSS: 20480 kB" is read word by word and yields 20.
        if (double kilobytes = 0; word == field + ":" && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("the process has no " + field);
}
