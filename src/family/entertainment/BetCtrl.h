#pragma once

#include "family/entertainment/Pastime.h"

// The cockfight. It stays open from one bet to the next.
class BetCtrl : public Pastime {
public:
    using Pastime::Pastime;
    void Show();

    double allWinValue = 0;                             // the payouts of this life
    ui::Node objRateUp{this, "objRateUp", ui::hidden};  // a spouse has improved this year's odds

private:
    void OnClickCost() override;
    void Win();
    void Lose();
    void ShowResult(const std::string& result);

    double winValue = 0;
    ui::Text win_text{this, "win_text"};
};
