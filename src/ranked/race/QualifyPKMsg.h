#pragma once

#include "ranked/race/QualifyPerson.h"

// Tells the rules and the start cash of the race, after its first close.
class RaceIntroduction : public ui::Dialog {
public:
    RaceIntroduction(ui::Node* parent, std::string name, std::function<void()> begin)
        : Dialog(parent, std::move(name)), btnOK(this, "btnOK", std::move(begin)) {}

    ui::Text txIntroduce{this, "txIntroduce"};

private:
    ui::Button btnOK;
};

// The race of a ranked life: the player and seven rivals, ranked by their assets every year until all have retired.
class QualifyPKMsg : public ui::Dialog {
public:
    QualifyPKMsg(ui::Node* parent, std::string name);

    // The start of the life.
    void Init();
    void ShowMatch();

    void Open();
    void NextYear();
    // After the player's retirement. The first call opens the race for good; each later one plays a year or, once all
    // have retired, offers the settlement. Returns whether all had retired.
    bool CheckAllRetireAge();

    // Ranking. After an early end the player comes last, whatever his assets.
    void OrderAndShow();
    void OrderAndShowNoFullGame();
    QualifyPerson& GetPlayerPerson() const { return *playerPerson; }
    std::vector<QualifyPerson*> GetMsgPersons() const { return listPerson.Rows(); }

    bool tag_keepAge = false;  // the coming year passes for the player alone

private:
    Routine RevealRunners();
    void UpdateUI_Tab();
    // The player who left early holds the place after the last, which his row does not show.
    void ShowPlaces(bool playerLeftEarly = false);
    void SetPlayerRanking(int ranking);
    void Close();
    void HideMsg();
    void CloseIntroduction();
    void Finish();

    QualifyPerson* playerPerson = nullptr;
    int QualifyingAge = 0;
    bool tag_firstIn = true;                  // the introduction is still to come
    bool tag_allowNextYearForRetire = false;  // the player has retired
    bool isDecided = false;                   // and so has everyone else

    ui::Image imgTabTitle{this, "imgTabTitle"};
    ui::Image imgTabLU{this, "imgTabLU"};
    ui::Image imgTabLD{this, "imgTabLD"};
    ui::Image imgTabRU{this, "imgTabRU"};
    ui::Image imgTabRD{this, "imgTabRD"};
    ui::Text txAge{this, "txAge"};
    ui::List<QualifyPerson> listPerson{this, "listPerson"};  // in ranking order
    ui::Text txTip{this, "txTip"};
    ui::Node objLoading{this, "objLoading"};
    ui::Button btnOK{this, "btnOK", ui::hidden, [this] { Close(); }};
    ui::Button btnNextYear{this, "btnNextYear", ui::hidden, [this] { CheckAllRetireAge(); }};
    ui::Animator ani{
        this,
        "ani",
        {{"QualifyPKMsg_Open", 0.2F}, {"QualifyPKMsg_Close", 0.15F, {{0.15F, [this] { SetActive(false); }}}}}};

    RaceIntroduction& introduction;  // a sibling, since the race closes as it opens

    ui::Dialog finish{this, "finish", ui::View{"RaceFinish"}};
    ui::Button btnFinish{&finish, "btnOK", [this] { Finish(); }};
};
