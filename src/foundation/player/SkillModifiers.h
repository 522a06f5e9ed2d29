#pragma once

#include <algorithm>

// What the skills of spouses, houses, heirlooms, talents and banquets have changed in this life. A skill writes its
// field; the rule that it alters reads the field when it works out a price, a chance or a limit. A "share" is a
// fraction (0.2 for 20 %); "points" are added to a chance out of 100.
struct SkillModifiers {
    // Factors made of several fields.
    double Discount_BuyLand() const { return std::max(0.0, 1 - discount_buyLand_fere - discount_BuyLand_talent); }
    double Discoun_house() const { return std::max(0.0, 1 - discoun_house_fere - discoun_house_talent); }
    double RateForTalentPoint() const { return std::max(0.0, 1 + rateForTalentPoint_talent); }
    double AdjMoodChange() const { return std::max(0.0, 1 + adjHeirloom_1002); }
    float AdjDailyEventReputationUp() const { return adjDailyEventReputationUp / 100 + adjHouse_1010_1; }

    // Spouses.
    double adjFere_2004 = 0;                  // share more that a child in the family's service pays back
    double adjFere_2005 = 0;                  // points on winning a bet
    double adjFere_2006 = 0;                  // share more money from daily events
    double adjFere_2007 = 0;                  // share on a banquet hall's cost
    double adjFere_3010 = 0;                  // share more industry income
    double adjFere_3011 = 0;                  // share more earnings of the main bank
    double adjFere_3012 = 0;                  // share of the army's money
    double adjGoodMulPrice_1001 = 1;          // factor on the price of good 1001
    double adjSalinaRiskRate_fere3009 = 0;    // share on the salt fields' risk
    double adjDailyTriggerRate_fere2003 = 0;  // points on a daily event
    double industry1003IncomeMul = 0;         // share on the income range of industry 1003…
    double industry1008IncomeMul = 0;         // …and 1008
    double discount_buyLand_fere = 0;         // share off land
    double discoun_house_fere = 0;            // share off houses
    float fereIncidentChangeRate = 0;         // added to the chance of a spouse incident
    float rollNullFereRate = 1;               // factor on the weight of meeting nobody
    bool tag_keepMood50 = false;

    // Houses.
    double adjHouse_1001 = 0;   // share on the cost of a date
    double adjHouse_1002 = 0;   // share on the cost of courting
    float adjHouse_1004 = 0;    // share on the chance of a child
    double adjHouse_1006 = 0;   // share more from selling goods
    double adjHouse_1007 = 0;   // share more salary for children
    float adjHouse_1010_0 = 0;  // points on a daily event
    float adjHouse_1010_1 = 0;  // share more reputation from daily events
    double adjHouse_1011 = 0;   // share more income from farming
    double adjHouse_1012 = 0;   // added to every property of a child

    // Heirlooms.
    double adjHeirloom_1001 = 0;                 // share on the cost of a date
    double adjHeirloom_1002 = 0;                 // share on every change of mood
    double adjHeirloom_4008_0 = 0;               // extra rises for a child with a job of its own
    int adjHeirloom_4008_1 = 0;                  // re-rolls of a child's character
    int adjFereLimit = 0;                        // added to every house's limit of spouses…
    int adjChildLimit = 0;                       // …and of children
    double adjGetTalentPointUp = 0;              // per cent more talent points
    double adjFereIncidentCostSub_heirloom = 0;  // per cent on the cost of spouse incidents
    float adjHouseReputationUp = 0;              // per cent more reputation from houses
    float adjDailyEventReputationUp = 0;         // per cent more reputation from daily events
    float adjMoodEventRate = 0;                  // points on a mood event

    // Talents.
    double discount_BuyLand_talent = 0;        // share off land
    double discoun_house_talent = 0;           // share off houses
    double industryCloseReturnRate = 0;        // per cent of its value more when an industry closes
    double industryIncomeMul_talent = 0;       // share on every industry's income range
    double sealItemUpRate = 0;                 // per cent more from selling goods
    double adjFereIncidentCostSub_talent = 0;  // share on the cost of spouse incidents
    double adjChildGrowUpRateMul = 0;          // share more growth for children
    double rateForTalentPoint_talent = 0;      // share more talent points
    float adjTalent1008 = 0;                   // points on a daily event
    float gamblingRate = 0;                    // points on winning a bet

    // Banquets.
    double adjBanquet_3004 = 0;                // added to every property of a child
    int finishedBanquetSkill_2003 = 0;         // daily events still to come
    bool isFinishedBanquetSkill_1004 = false;  // good 1004 is next offered cheap
    bool isFinishedBanquetSkill_2001 = false;  // good 1001 is next offered dear
    bool isFinishedBanquetSkill_2002 = false;  // the next bet is free
    bool isFinishedBanquetSkill_4002 = false;  // market prices are scaled
    bool isFinishedBanquetSkill_4004 = false;  // the investment panel has been opened
    bool isFinishedBanquetSkill_5003 = false;  // the next bet wins
};
