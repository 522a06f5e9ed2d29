#pragma once

#include "economy/industry/IndustryChangeHost.h"
#include "economy/industry/IndustryDialog.h"
#include "economy/industry/Industry_DownLevel.h"
#include "economy/industry/Industry_Sup.h"
#include "foundation/widgets/CloseButton.h"

// Explains how a kind of business earns and fails.
class IndustryChildHelp : public ui::Dialog {
public:
    using Dialog::Dialog;
    void Init(const std::string& tipKey);

private:
    ui::Text context_text{this, "context_text"};
    CloseButton btnClose{this};
};

// A business's card, from which it is given a manager, topped up or sold.
class IndustryDetail : public IndustryDialog {
public:
    using IndustryDialog::IndustryDialog;

    void Init(Industry_Type_pf& shown);
    // After the business has changed: shows it anew, or closes when it is gone.
    void UpdateUI();

private:
    void ShowTip();
    void FindHost();
    void TopUp();
    void Seal();

    ui::Text txValue{this, "txValue"};
    ui::Text txType{this, "txType"};
    ui::Text txZhangguiName{this, "txZhangguiName"};
    ui::Image imgZhanggui{this, "imgZhanggui"};
    ui::Button btnTip{this, "btnTip", [this] { ShowTip(); }};
    ui::Button btnFindHost{this, "btnFindHost", [this] { FindHost(); }};
    ui::Button btnSup{this, "btnSup", [this] { TopUp(); }};
    ui::Button btnSeal{this, "btnSeal", [this] { Seal(); }};

    IndustryChildHelp m_Help{this, "m_Help"};
    IndustryChangeHost industryChangeHost{this, "industryChangeHost"};
    Industry_Sup m_Industry_Sup{this, "m_Industry_Sup"};
    Industry_DownLevel m_Industry_DownLevel{this, "m_Industry_DownLevel"};
};
