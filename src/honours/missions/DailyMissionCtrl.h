#pragma once

#include <optional>
#include <vector>

#include "engine/Ui.h"
#include "honours/Payout.h"
#include "honours/missions/DailyMissionAwardHint.h"
#include "honours/missions/DailyMissionHint.h"

// The main menu's card of today's mission. It draws the day's three missions one after the other, and pays for them.
class DailyMissionCtrl : public ui::Panel {
public:
    static constexpr int kMissionsPerDay = 3;

    DailyMissionCtrl(ui::Node* parent, std::string name);

    static inline Handle<DailyMissionCtrl> instance;

    void Init();
    // Starts the day and draws a mission if need be, then redraws the card.
    void UpdateUI();

    // Each claims the waiting reward, if there is one: plain, or doubled for a video or a ticket.
    void GetAward();
    void GetAwardAD();

    // Whether the player has what it takes to be given that mission.
    static bool CanMission(int ID);
    // The plain reward of the day's mission at that position, from 0.
    static std::optional<Payout> RewardAt(int position);

    DailyMissionHint dailyMissionHint{this, "dailyMissionHint"};

private:
    // Drawing.
    void InitMission();
    void GetMission();
    void GetNextMission();

    void Redraw();
    void ShowMissionMSG();

    bool isInit = false;
    std::vector<int> temp_ID_MissionList_Grade_1;  // the candidates for the first two missions
    std::vector<int> temp_ID_MissionList_Grade_2;  // and for the third

    DailyMissionAwardHint dailyMissionAwardHint{this, "dailyMissionAwardHint"};
    ui::Image img_MissionState{this, "img_MissionState"};
    ui::Text text_MissionState{this, "text_MissionState"};
    ui::Text text_MissionName{this, "text_MissionName"};
    ui::Text text_Schedule{this, "text_Schedule"};
    ui::Button btnSelect{this, "btnSelect", [this] { ShowMissionMSG(); }};  // checked while a reward waits
};
