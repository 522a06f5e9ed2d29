#pragma once

#include "economy/bank/BankArea_Main.h"
#include "economy/bank/BankRiskAsk.h"
#include "economy/bank/BankSiteDialogs.h"

// Leads to the bank's page, and holds its dialogs, which can open whatever page is showing.
class BankCtrl : public ui::Node {
public:
    BankCtrl(ui::Node* parent, std::string name, BankArea_Main& page)
        : Node(parent, std::move(name)), bankArea_Main(page) {}

    void Init() { bankArea_Main.Init(); }

    BankArea_Main& bankArea_Main;
    BankBuildMainBank bankBuildMainBank{this, "bankBuildMainBank"};
    BankAreaDetail bankAreaDetail{this, "bankAreaDetail"};
    BankAreaDetail_Main bankAreaDetail_Main{this, "bankAreaDetail_Main"};
    BankChangeHost bankChangeHost{this, "bankChangeHost"};
    BankSealEnsure bankSealEnsure{this, "bankSealEnsure"};
    BankRiskAsk bankRiskAsk{this, "bankRiskAsk"};
};
