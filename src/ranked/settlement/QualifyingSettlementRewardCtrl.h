#pragma once

#include "foundation/sound/SoundCtrl.h"
#include "ranked/settlement/PrizeDisplay.h"

struct QualifyingSettlementReward;

// The box of the first three places. Its prize is credited at once, so a box that stays shut loses nothing.
class QualifyingSettlementRewardCtrl : public ui::Dialog {
public:
    using Dialog::Dialog;

    static std::string BoxPicture(int rankNum);

    void SetMsg(const QualifyingSettlementReward& box, int rankNum);
    void Show();

    Event<> closed;

private:
    void GetReward(const QualifyingSettlementReward& box);
    void GetTalentPoints(int count);
    void GetHeirloom(HeirloomQuality quality);
    void OpenBox();
    void Close();

    ui::Text txContent{this, "txContent"};
    ui::Image imgBox{this, "imgBox"};
    PrizeDisplay prize{this, "prize", ui::hidden};
    ui::Button btnOpen{this, "btnOpen", [this] { OpenBox(); }};
    ui::Button btnOK{this, "btnOK", ui::hidden, [this] { Close(); }};
};
