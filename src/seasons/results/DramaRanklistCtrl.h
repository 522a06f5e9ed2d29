#pragma once

#include <optional>

#include "foundation/player/Enums.h"
#include "foundation/widgets/CloseButton.h"
#include "online/lists/RankListLoader.h"
#include "online/lists/RanklistItem.h"

// A scenario's rank list. At the end of a run it also shows the result, pays the reward and leads back to the menu.
class DramaRanklistCtrl : public ui::Dialog {
public:
    using Dialog::Dialog;

    // A run that is left early earns nothing, and the player may still go back to it. A run ends once: the first end
    // that is not left early, or the leaving of one that was.
    void ShowTab_HasReward(Drama_Season season, bool leaveEarly);
    void ShowTab_NoReward(Drama_Season season);

private:
    void Open(Drama_Season season);
    // Whether that list is being fetched or has come, and so need not be asked for again.
    bool IsOnItsWay(Drama_Season season) const;
    void PayReward(Drama_Season season, double value);
    void Request(Drama_Season season, std::optional<double> value);
    void ShowRows(const RankingListNationalData& list);
    void Gameover();

    bool isSettled = false;  // the run has ended and been reported

    ui::Text txName{this, "txName"};
    ui::Image icon{this, "icon"};
    ui::Node objResult{this, "objResult"};
    ui::Text txResultTitle{&objResult, "txResultTitle"};
    ui::Text txPlayerReward{&objResult, "txPlayerReward"};
    ui::Button btnLeave{&objResult, "btnLeave", [this] { Gameover(); }};
    ui::Text txRewardType{this, "txRewardType"};
    ui::List<RanklistItem> rows{this, "rows"};
    RankListLoader loader{this, "loader", [this](const RankingListNationalData& list) { ShowRows(list); }};
    CloseButton btnClose{this};
};
