#pragma once

#include <QObject>

namespace platform::pacing {

// Views and pictures that a panel makes on its first opening are spread over frames, so that no frame grows long:
// what does not fit into a frame's allowance waits for the next one, in the order it was asked for.

// Starts a frame's allowance, and spends it on what waited. The bridge calls it before each sync.
void StartFrame();
// Whether this frame's allowance has room for more. Once it has none, ask Later.
bool MayMake();
// Calls the object's method, without arguments, in a later frame unless the object is gone by then.
void Later(QObject* object, const char* method);
// Whether anything waits for a later frame.
bool Waiting();
// Whether something waits, or what waited is being made now.
bool Making();
// Whether an Unhurried lives, so that all is made at once.
bool AllAtOnce();

// While it lives, nothing waits: it makes at once what waited, and all that is asked for. For a picture of the whole
// window, or for a tap that must find what it aims at.
class Unhurried {
public:
    Unhurried();
    ~Unhurried();
    Unhurried(const Unhurried&) = delete;
    Unhurried& operator=(const Unhurried&) = delete;

private:
    bool wasUnhurried_;
};

// Counts the time from its making to its end against the frame's allowance.
class Spending {
public:
    Spending();
    ~Spending();
    Spending(const Spending&) = delete;
    Spending& operator=(const Spending&) = delete;

private:
    bool outermost_;
};

}  // namespace platform::pacing
