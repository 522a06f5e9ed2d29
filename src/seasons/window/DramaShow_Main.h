#pragma once

#include "seasons/results/DramaRanklistCtrl.h"

struct DramaSeasonData;

// A scenario's tab.
class DramaShow_TabBtn : public ui::Panel {
public:
    using Panel::Panel;
    ui::Button btn{this, "btn"};
};

// The main menu's window onto the scenarios. Today's can be played twice, and three times more for videos.
class DramaShow_Main : public ui::Dialog {
public:
    using Dialog::Dialog;

    // Whether the player's ranked grade has opened the scenarios.
    static bool IsUnlocked();

    void Init();
    void Show();
    // Selects today's scenario.
    void JumpSeason();
    // The video's reward.
    void AddPlayTime();

private:
    // Starts the count afresh on a new day, and says whether a run is left.
    static bool CheckAllow();
    void SwitchTabBtn(std::size_t index);
    void UpdateUI();
    void EnterGame();
    void WatchAD();
    void ShowNoRewardRanklist();

    const DramaSeasonData* selected = nullptr;

    ui::List<DramaShow_TabBtn> listBtns{this, "listBtns"};
    ui::Image bg{this, "bg"};
    ui::Image icon{this, "icon"};
    ui::Text txOpenDay{this, "txOpenDay"};
    ui::Text txBg{this, "txBg"};
    ui::Node objHint{this, "objHint"};
    ui::Node objGoal{this, "objGoal"};  // all that belongs to an open day
    ui::Text txGoal{&objGoal, "txGoal"};
    ui::Text txBan{&objGoal, "txBan"};
    ui::Text txLimitTime{&objGoal, "txLimitTime"};
    ui::Button btnStart{&objGoal, "btnStart", [this] { EnterGame(); }};
    ui::Button btnAD{&objGoal, "btnAD", [this] { WatchAD(); }};
    ui::Node objBeckon{this, "objBeckon"};  // the video is the only way to another run
    ui::Button btnRanklist{this, "btnRanklist", [this] { ShowNoRewardRanklist(); }};
    CloseButton btnClose{this};
    DramaRanklistCtrl dramaRanklistCtrl{this, "dramaRanklist"};
};
