#pragma once

#include "economy/bank/BankData.h"
#include "engine/Ui.h"

class BankArea_Main;

// A district's site on the bank's page, and the branch that may stand on it.
class BankArea : public ui::Panel {
public:
    BankArea(ui::Node* parent, std::string name, BankArea_Main& mainBank, const BankData& row);

    void Build(bool isCost);
    void NextYear();
    // A sale returns part of the build cost; a break-up returns nothing.
    void Seal();
    void BreakUp();

    const BankData& GetData() const { return oriData; }
    std::string GetName() const;
    double GetSuck() const { return suck; }

    BankState state = BankState::WaitBuild;

private:
    void Click();
    void UpdateUI();

    BankArea_Main& area_Main;
    const BankData& oriData;
    double suck = 0;  // deposits

    ui::Image bg{this, "bg"};
    ui::Text txName{this, "txName"};
    ui::Button btn{this, "btn", [this] { Click(); }};
};
