#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// A windowed program that lies beside this one, run off screen as it is shipped. It is ended with this object.
class WatchedProgram {
public:
    // Returns when the program has drawn its first frame.
    WatchedProgram(const std::string& name, std::vector<std::string> arguments);
    WatchedProgram(const WatchedProgram&) = delete;
    ~WatchedProgram();

    pid_t Id() const { return id_; }
    // Waits that long, and returns the processor's seconds that the program has used since it started.
    double BusySecondsAfter(double seconds) const;

private:
    pid_t id_ = 0;
};

// A line of a process's status, such as "VmRSS", in megabytes.
double Megabytes(pid_t process, const std::string& field);
