#pragma once

#include "engine/Singleton.h"

// Sets up the event-tracking service and tells it how long each stay in the game lasted. Events go through Track.h.
class TrackCtrl : public SingletonMono<TrackCtrl> {
public:
    using SingletonMono::SingletonMono;
    void Init();

private:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    Routine CountOnlineTime();

    bool isInit = false;
    bool away = false;
    int online_time = 0;  // seconds since the last pause
};
