#pragma once

#include <string>

struct QualifyingRankingData;
struct QualifyingSmallLevel;

// What a finishing place does to the points of a player who stood at that level.
struct RaceResult {
    // The reward for a clear win.
    struct Praise {
        int lead;  // how many times the runner-up's assets it takes
        int bonus;
        const char* word;
    };

    RaceResult(const QualifyingSmallLevel& level, int points, int rankNum, double asset, double runnerUpAsset);

    // The level display's sentence, for the level that the player has now.
    std::string GetWord(const QualifyingSmallLevel& curLv) const;

    const QualifyingRankingData& curRank;
    const QualifyingSmallLevel& formerSmallLv;
    int formerIntegral;
    int change = 0;
    bool tag_bigLvProtect = false;  // the door of the big level stopped the fall
    const Praise* praise = nullptr;
};
