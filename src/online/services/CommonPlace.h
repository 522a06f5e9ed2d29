#pragma once

#include <string>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Singleton.h"

// Fetches the server's time for what must not trust the device's clock, and reports the player's standing when the
// game goes into the background. (The save manager makes its own backup then.)
class CommonPlace : public SingletonMono<CommonPlace> {
public:
    using SingletonMono::SingletonMono;

    // Subscribe to `getOnlineTimeRegister`, call this, and unsubscribe inside the callback.
    void GetOnlineTime();
    // Milliseconds since 1970 as the time in UTC+8; DateTime::MinValue() when the text is no such number.
    static DateTime SplitTime(const std::string& dateTime);

    // Hears the time in UTC+8, or DateTime::MinValue() when there is none to be had.
    Event<DateTime> getOnlineTimeRegister;

private:
    void OnCreated() override { GetOnlineTime(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Routine RequestTime();
    void Deliver(const std::string& reply);
    void Pause();
};
