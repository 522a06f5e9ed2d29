#pragma once

#include <QObject>

class QQmlEngine;

namespace platform::pacing {

// Views and pictures that a panel makes on its first opening are spread over frames, so that no frame grows long:
// what does not fit into a frame's allowance waits for the next one, in the order it was asked for.

// Lets the frames' allowance make the engine's views that are made asynchronously, a slice at a time.
void TakeOverIncubation(QQmlEngine& engine);
// Starts a frame's allowance, and spends it on what waited. The bridge calls it before each sync.
void StartFrame();
// Spends what is left of the allowance on what waits, such as the views that the sync began. After each sync.
void SpendTheRest();
// Whether this frame's allowance has room for more. Once it has none, ask Later.
bool MayMake();
// Whether a new view may be begun: there is room, and no other view is being made.
bool MayBegin();
// Calls the object's method, without arguments, in a later frame unless the object is gone by then.
void Later(QObject* object, const char* method);
// Whether anything waits for a later frame, or a view is half made.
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
