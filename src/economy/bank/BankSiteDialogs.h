#pragma once

#include "engine/Ui.h"
#include "foundation/widgets/CloseButton.h"

class BankArea;
class ChildEntity;

// The dialogs in which the bank's sites are founded, looked at and sold.

// Refuses, with a hint, in the scenario that forbids selling the bank.
bool RefuseBankSale();
// Writes the manager's name and picture, or that there is none.
void ShowBankManager(const ChildEntity* manager, ui::Text& name, ui::Image& icon);

// States the terms of founding the main bank.
class BankBuildMainBank : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init();

private:
    void Click();

    ui::Text txReputation{this, "txReputation"};
    ui::Text txCost{this, "txCost"};
    ui::Text txManage{this, "txManage"};
    ui::Button btnBuild{this, "btnBuild", [this] { Click(); }};
    CloseButton btnClose{this};
};

// A district: what a branch there would cost, or what it holds.
class BankAreaDetail : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(BankArea& pArea);

private:
    void Build();
    void Seal();

    Handle<BankArea> area;

    ui::Image icon{this, "icon"};
    ui::Text txName{this, "txName"};
    ui::Text txBuildCost{this, "txBuildCost"};
    ui::Text txMarketAmount{this, "txMarketAmount"};
    ui::Text txSuck{this, "txSuck"};
    ui::Text txSuckSpeed{this, "txSuckSpeed"};
    ui::Button btnBuild{this, "btnBuild", [this] { Build(); }};
    ui::Button btnSeal{this, "btnSeal", [this] { Seal(); }};
    CloseButton btnClose{this};
};

// The main bank: its manager, and the way to sell it all.
class BankAreaDetail_Main : public ui::Dialog {
public:
    using Dialog::Dialog;
    void ShowTab();

private:
    void FindHost();
    void Seal();

    ui::Text txName{this, "txName"};
    ui::Text txZhangguiName{this, "txZhangguiName"};
    ui::Image imgZhanggui{this, "imgZhanggui"};
    ui::Button btnFindHost{this, "btnFindHost", [this] { FindHost(); }};
    ui::Button btnSeal{this, "btnSeal", [this] { Seal(); }};
    CloseButton btnClose{this};
};

// Leads to the family's children, where a manager is chosen.
class BankChangeHost : public ui::Dialog {
public:
    using Dialog::Dialog;
    // Asks whether to replace the present manager.
    void Init(const std::string& managerName, double coefficient);
    // Asks for a first one.
    void TurnToChild();

private:
    void OK();

    ui::Text txTitle{this, "txTitle"};
    ui::Button btnOK{this, "btnOK", [this] { OK(); }};
    CloseButton btnClose{this};
};

// Asks before a site is sold.
class BankSealEnsure : public ui::Dialog {
public:
    using Dialog::Dialog;
    // Null stands for the main bank with all its branches.
    void Init(BankArea* pArea);

private:
    void Seal();

    Handle<BankArea> bankArea;

    ui::Text txContent{this, "txContent"};
    ui::Button btnSeal{this, "btnSeal", [this] { Seal(); }};
    CloseButton btnClose{this};
};
