#pragma once

#include <string>

#include "engine/Singleton.h"

// Finds the player's province, which the rank lists show, from the public IP address.
class LocationByIP : public SingletonMono<LocationByIP> {
public:
    using SingletonMono::SingletonMono;
    void LookUp() { StartRoutine(GetPlayerLocal()); }

    static inline std::string currentLocation;  // empty until a lookup succeeds

private:
    void OnStarted() override { LookUp(); }
    Routine GetPlayerLocal();
};
