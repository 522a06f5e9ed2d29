#pragma once

#include <ctime>

// Measures this process's processor time, which other programs on the machine disturb less than the wall clock's.
class Stopwatch {
public:
    double Seconds() const { return Read() - started_; }

    static double Read(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
        timespec now{};
        clock_gettime(clock, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    }

private:
    double started_ = Read();
};
