#pragma once

#include <array>

#include "economy/salt/SalinaData.h"
#include "engine/Ui.h"
#include "foundation/widgets/Tabs.h"

class BBC_Salina;
class BBC_SalinaCtrl;

// The chosen salt field: its figures, its five speeds, and the buttons that buy and sell it.
class Salina_Detail : public ui::Panel {
public:
    Salina_Detail(ui::Node* parent, std::string name, BBC_SalinaCtrl& controller);

    void Bind(BBC_Salina& salina);
    bool Shows(const BBC_Salina& salina) const { return m_Salina == &salina; }
    void UpdateUI();

private:
    void ShowOutlook(const SalinaData& field, bool owned);
    void ShowOutlook(const std::string& income, const std::string& years, int totalRisk);
    void ShowTrade(const BBC_Salina& salina);
    // Draws the speed at work larger than the others; with none, all alike.
    void InitStateButton(SalinaExploitStats speed);

    void BuyEvent();
    void SaleEvent();
    void SalinaStateChange(SalinaExploitStats state);

    BBC_SalinaCtrl& m_controller;
    Handle<BBC_Salina> m_Salina;

    ui::Text name_text{this, "name_text"};
    ui::Node risk_Object{this, "risk_Object"};  // the field's risks, told only while it is owned and worked
    ui::Text risk_text{&risk_Object, "risk_text"};
    ui::Text riskState_text{&risk_Object, "riskState_text"};
    ui::Text incom_text{this, "incom_text"};
    ui::Text year_text{this, "year_text"};
    ui::Text reserves_text{this, "reserves_text"};
    ui::Gauge reserves_slider{this, "reserves_slider"};
    ui::Node bg_bannerState{this, "bg_bannerState"};
    ui::Node bg_closeState{this, "bg_closeState"};
    TabCtrl_Normal m_TabCtrl_Normal{this, "speedTabs"};
    std::array<TabBase_Normal, 5> speedButtons{{{&m_TabCtrl_Normal, "state_01_button", TabType_Normal::salina_01},
                                                {&m_TabCtrl_Normal, "state_02_button", TabType_Normal::salina_02},
                                                {&m_TabCtrl_Normal, "state_03_button", TabType_Normal::salina_03},
                                                {&m_TabCtrl_Normal, "state_04_button", TabType_Normal::salina_04},
                                                {&m_TabCtrl_Normal, "state_05_button", TabType_Normal::salina_05}}};
    ui::Node desc_Object{this, "desc_Object"};  // marks the chosen speed while the field is worked
    ui::Text value_text{this, "value_text"};
    ui::Button buy_Obj{this, "buy_Obj", [this] { BuyEvent(); }};
    ui::Button buy_Obj_drama_s3{this, "buy_Obj_drama_s3", [this] { BuyEvent(); }};
    ui::Button sale_Obj{this, "sale_Obj", [this] { SaleEvent(); }};
};
