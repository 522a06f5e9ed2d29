#pragma once

#include <optional>

#include "ranked/settlement/QualifyingSettlementPerson.h"
#include "ranked/settlement/QualifyingSettlementRewardCtrl.h"
#include "ranked/settlement/RaceResult.h"

// Turns a ranked life's finishing place into points and shows the final order. It leads on to the level display.
class QualifyingSettlement : public ui::Dialog {
public:
    QualifyingSettlement(ui::Node* parent, std::string name);

    // Charges the last place in advance, so that an abandoned life counts as one.
    void SubIntegralOnStarting();
    // Settles the life, once.
    void SetMsg();

    // The life's talent points: the finishing place's factor, the award, and the award tripled.
    float GetTalentMul() const;
    void WriteTalentPointReward(int count);
    void WriteTalentPointReward();

    // Around the screenshot of a share: the picture has no share or OK button, and the game's name instead.
    void BeforeShare() { ShowShareContent(true); }
    void AfterShare() { ShowShareContent(false); }

    bool tag_PlayFullGame = false;  // the life reached its retirement age

private:
    void UpdateUI_Reward(int rankNum);
    void ShowShareContent(bool shown);
    void ShowButtons(bool shown);
    void SendMsgToServer();
    void GameOverShare_Qualify();
    void ShowLevelMsg();

    int subIntegral = 0;  // what the start of the life charged
    std::optional<RaceResult> result;
    bool tag_nextLv = false;  // it was a promotion
    bool hasShownLevel = false;
    int defaultTalentPoint = 0;

    ui::List<QualifyingSettlementPerson> rows{this, "rows"};
    ui::Text txTalentPoint{this, "txTalentPoint"};
    ui::Button objBtnNormalShare{this, "objBtnNormalShare", [this] { GameOverShare_Qualify(); }};
    ui::Button btnReward{this, "btnReward", ui::hidden, [this] { rewardCtrl.Show(); }};
    ui::Button objBtnOk{this, "btnOK", [this] { ShowLevelMsg(); }};
    ui::Node objShareContent{this, "objShareContent", ui::hidden};
    QualifyingSettlementRewardCtrl rewardCtrl{this, "box"};
};
