#pragma once

#include "engine/Ui.h"
#include "ranked/duel/ChallengeData.h"

inline constexpr int kDuelRounds = 10;

// An opponent whom the player has beaten.
class BeatenOpponent : public ui::Panel {
public:
    BeatenOpponent(ui::Node* parent, std::string name, const ChallengeData& opponent);

private:
    ui::Image imgHead{this, "imgHead"};
    ui::Text txName{this, "txName"};
};

// The duel's result. Closing it grants the honour for a clean sweep, and goes on to the question of retirement.
class ChallengeOverHint : public ui::Dialog {
public:
    using Dialog::Dialog;
    // The first `count` of the opponents were beaten.
    void Init(const std::vector<ChallengeData>& opponents, std::size_t count);

private:
    void OnClickClose();
    void TryShowAward_1013() const;

    bool isWinAll = false;

    ui::Text name_Text{this, "name_Text"};
    ui::Text process_Text{this, "process_Text"};
    ui::Node ShowWin{this, "ShowWin"};
    ui::List<BeatenOpponent> tf_Content{&ShowWin, "tf_Content"};
    ui::Text Text_FailResult{this, "Text_FailResult"};
    ui::Button btnOK{this, "btnOK", [this] { OnClickClose(); }};
};
