#pragma once

#include <string>

// What moves the mood, and the two events that its extremes set off: a breakdown, and the loss of a fifth of the cash.
struct MoodEventCtrl {
    static constexpr int kBreakdownEvent = 1001;
    static constexpr int kLossEvent = 2001;

    // The yearly roll. An event is only announced; it takes effect when the player accepts it.
    static void CheckEventHappen();
    // The announcement of the loss, with the fifth of the cash as it is now.
    static std::string ElationText();

    // The moods that the yearly roll can strike: up to `gloom` with a breakdown, from `elation` on with a loss. With no
    // such band in the table, they lie beyond the mood's range.
    struct StrikingMoods {
        int gloom = -1;
        int elation = 101;
    };
    static StrikingMoods Striking();

    // Added to the year's sum.
    static constexpr int assetAdd = 30;   // total assets have tripled
    static constexpr int assetSub = -30;  // or fallen to a third
    static constexpr int industryAdd = 2;
    static constexpr int industrySub = -2;
    static constexpr int goodsAdd = 4;     // for each stack whose price is high
    static constexpr int goodsSub = -8;    // or low
    static constexpr int salinaAdd = 8;    // for each salt field that earned
    static constexpr int salinaSub = -30;  // or was sealed
    static constexpr int fereIncidentAdd = 2;
    static constexpr int fereIncidentSub = -1;  // for each annoyed spouse

    // Applied at once.
    static constexpr int fereMarryAdd = 15;
    static constexpr int fightChickenWin = 20;
    static constexpr int fightChickenLose = -5;
};
