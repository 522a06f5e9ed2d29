#pragma once

#include "engine/Ui.h"
#include "ranked/duel/ChallengeData.h"

// One comparison of the duel: the two sides, their figures counting up, and the verdict.
class ChallengeDetail : public ui::Panel {
public:
    using Panel::Panel;

    // The figure of the current life that a type word names; -1 for an unknown word.
    static double GetPlayerValue(std::string_view type);

    // The steps of a comparison, in order.
    void DoChallenge(const ChallengeData& opponent);
    void ShowValueChange();
    void UpdateResult();
    void TryShowWinningStreak(int successCount);

    bool IsWin() const { return isWin; }

private:
    ChallengeData data;
    double player_Value = 0;
    bool isWin = true;

    ui::Text target_Name{this, "target_Name"};
    ui::Image target_Img{this, "target_Img"};
    ui::Text Text_Desc{this, "Text_Desc"};
    ui::Text target_Value{this, "target_Value"};
    ui::Image target_Result{this, "target_Result"};
    ui::Text txType{this, "txType"};
    ui::Text my_Name{this, "my_Name"};
    ui::Text my_Value{this, "my_Value"};
    ui::Image my_Result{this, "my_Result"};
    ui::Text my_SuccessCount{this, "my_SuccessCount", ui::hidden};
};
