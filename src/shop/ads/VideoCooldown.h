#pragma once

// The wait between two videos of one kind. It is kept in the preference store, so it runs on while the game is closed.
struct VideoCooldown {
    // Seconds; 0 or less when it is over.
    float Left() const;
    void Store(float seconds) const;

    const char* secondsKey;  // what was left…
    const char* timeKey;     // …at this time, in UTC+8
};

inline constexpr VideoCooldown kDiamondCooldown{"surplus_mainGetDiamond", "ADTimeRecord_mainGetDiamond"};
