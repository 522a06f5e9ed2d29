#pragma once

#include <deque>

#include "ranked/grade/GradeDisplay.h"
#include "ranked/settlement/PrizeDisplay.h"

enum class Type_QualifyingReward { None, TalentPoint, Diamond, Heirloom, WangzheMedal };

// The change of season: one page drops the level, then another shows each of the old season's rewards.
class QualifyingReward : public ui::Node {
public:
    using Node::Node;

    // Whether a new season has begun since the player's last visit.
    bool CheckSeasonReward();
    void ShowTable_Lv();

private:
    // The level page.
    void Inherit();
    void LvChangeMid();
    void LvChangeOver();
    void Ok_Lv();
    void ShowLevel(const QualifyingSmallLevel& level, int pointsAboveDoor);

    // The payout. Each grant is saved at once and queues its page.
    void PayRewards();
    void GetTalentPointReward(int count);
    void GetDiamondReward(int count);
    void GetHeirloomReward(int TreasureID);
    void EnterNewSeason();

    // The reward page.
    void ShowRewardTable();
    void Ok_Reward();

    int formerSeason = 0;
    bool tag_acrossMulVersion = false;  // more than one season has passed
    const QualifyingSmallLevel* targetLv = nullptr;
    int rewardNum_talentPoint = 0;
    int rewardNum_diamond = 0;
    const HeirloomData* heirloom = nullptr;
    std::deque<Type_QualifyingReward> pages;  // still to be shown

    ui::Dialog table_Lv{this, "table_Lv", ui::View{"SeasonLevelPage"}};
    ui::Image logoSeason_lv{&table_Lv, "logoSeason_lv"};
    ui::Text txLevelWord{&table_Lv, "txLevelWord"};
    GradeBadge grade{&table_Lv, "grade"};
    ui::Button btn_Lv_inherit{&table_Lv, "btn_Lv_inherit", [this] { Inherit(); }};
    ui::Button btn_Lv_ok{&table_Lv, "btnOK", [this] { Ok_Lv(); }};
    ui::Animator ani_LvChange{
        &table_Lv,
        "ani_LvChange",
        {{"QualifyReward_LvChange", 1.6F, {{0.8F, [this] { LvChangeMid(); }}, {1.6F, [this] { LvChangeOver(); }}}}}};

    ui::Dialog table_reward{this, "table_reward", ui::View{"SeasonRewardPage"}};
    ui::Image logoSeason_reward{&table_reward, "logoSeason_reward"};
    ui::Text txSeasonTitle{&table_reward, "txSeasonTitle"};
    ui::Text txPreWord{&table_reward, "txPreWord"};
    ui::Text txAfterWord{&table_reward, "txAfterWord"};
    PrizeDisplay prize{&table_reward, "prize"};
    ui::Button btn_Reward_ok{&table_reward, "btnOK", [this] { Ok_Reward(); }};
};
