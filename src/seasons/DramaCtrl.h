#pragma once

#include <map>
#include <string>

#include "engine/Node.h"
#include "foundation/player/Enums.h"

class DramaSeason_S1;
class DramaSeason_S2;
class DramaSeason_S4;
class DramaSeasonBase;

// Runs the scenario of a life, if it has one, and holds the flags by which a scenario changes the rules. Only the
// running season sets any; the game scene is made anew for every life, so an ordinary life finds them all clear.
class DramaCtrl : public ui::Node {
public:
    using Node::Node;

    // Makes the season's object the one that runs in a life of that scenario.
    void AddSeason(Drama_Season season, DramaSeasonBase& rules) { seasons[season] = &rules; }

    // The life's hooks: before and after the features have set themselves up, and at the start of each turn.
    void Init();
    void BeforeGameInit();
    void AfterGameInit();
    void NextYear();
    // What the running scenario is judged by.
    double GetEndValue() const;

    // Rules that several scenarios share.
    bool BansMood() const { return tag_s3_banMood || tag_s4_banMood; }
    bool BansIndustry() const { return tag_s3_banIndustry || tag_s4_banIndustry; }
    bool BansEntertainment() const { return tag_s3_banEnterment || tag_s4_banEnterment; }
    bool BansDailyEvents() const { return tag_s1_banDailyEvent || tag_s3_banDailyEvent || tag_s4_banDailyEvent; }
    bool IgnoresAgeMoney() const { return tag_s2_ignoreAgeMoney || tag_s3_ignoreAgeMoney || tag_s4_ignoreAgeMoney; }

    Drama_Season curSeason = Drama_Season::None;
    DramaSeason_S1* dramaSeason_S1 = nullptr;
    DramaSeason_S2* dramaSeason_S2 = nullptr;
    DramaSeason_S4* dramaSeason_S4 = nullptr;

    // Every scenario.
    bool tag_ignoreAchievement = false;   // no honours, and nothing for the lifetime counters
    bool tag_ignoreEntertainTip = false;  // no tip on the first visit to the pastimes
    bool tag_ignoreAssetLvHint = false;
    bool tag_ignoreDailyMission = false;
    bool tag_banChallenge = false;  // no duel at retirement

    // S1, the task board.
    bool tag_s1_loveHasLeastRate = false;  // courting succeeds at least one time in five
    bool tag_s1_banDailyEvent = false;
    bool tag_s1_banBet = false;
    bool tag_s1_banFere = false;           // some spouses stay away
    bool tag_s1_banBanquet = false;        // some banquets are not offered
    bool tag_s1_gameoverDirectly = false;  // the life cannot be extended

    // S2, luck.
    bool tag_s2_banBanquet = false;
    bool tag_s2_banPartOfDailyEvent = false;
    bool tag_s2_banPartOfFamily = false;
    bool tag_s2_mustMeetDailyEvent = false;          // every year, and each one adds luck
    bool tag_s2_meetDailyEventOccasionally = false;  // also after a pastime
    bool tag_s2_ignoreAgeMoney = false;              // no money offer at round ages

    // S3, the spending run.
    bool tag_s3_banArmy = false;
    bool tag_s3_banEnterment = false;
    bool tag_s3_banUpgradeRoom = false;
    bool tag_s3_banSealSalina = false;  // salt fields cannot be sold
    bool tag_s3_ignoreAgeMoney = false;
    bool tag_s3_mulGood = false;          // goods cost a multiple…
    bool tag_s3_shortGoodPrice = false;   // …and their prices are written short
    bool tag_s3_showSpecialHint = false;  // dumping goods earns room, a bank's collapse reputation
    bool tag_s3_banMood = false;
    bool tag_s3_banDailyEvent = false;
    bool tag_s3_banIndustry = false;
    bool tag_s3_banSealBank = false;

    // S4, hoarding.
    bool tag_s4_banSummary = false;          // its own news in place of the yearly summary
    bool tag_s4_requireTargetGoods = false;  // the market trades the scenario's six goods
    bool tag_s4_banBBC = false;
    bool tag_s4_banIndustry = false;
    bool tag_s4_banEnterment = false;
    bool tag_s4_mulGood = false;  // each good has a price factor of its own
    bool tag_s4_ignoreAgeMoney = false;
    bool tag_s4_banMood = false;
    bool tag_s4_banDailyEvent = false;
    bool tag_s4_banFere = false;
    bool tag_s4_banHouse = false;

private:
    std::map<Drama_Season, DramaSeasonBase*> seasons;
    DramaSeasonBase* running = nullptr;  // none in an ordinary life, and in a scenario that has no rules yet
};
