#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {

// Resumes the started routines, in the order in which they were started, when what they wait for has come.
class Scheduler {
public:
    enum class Phase { Update, EndOfFrame };

    // Runs the routine up to its first wait. The name says whose it is when it fails.
    RoutineHandle Start(const Tracked& owner, std::string name, Routine routine);
    void StopAll(const Tracked& owner);

    void Run(Phase phase);
    // Frees the routines that have ended, were stopped or lost their owner.
    void Sweep();

private:
    std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace engine
