#pragma once

#include <array>

#include "economy/salt/SalinaData.h"
#include "engine/Ui.h"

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
    std::array<ui::Button, 5> speedButtons{{{this, "state_01_button"},
                                            {this, "state_02_button"},
                                            {this, "state_03_button"},
                                            {this, "state_04_button"},
                                            {this, "state_05_button"}}};
    ui::Node desc_Object{this, "desc_Object"};  // marks the chosen speed while the field is worked
    ui::Text value_text{this, "value_text"};
    ui::Button buy_Obj{this, "buy_Obj", [this] { BuyEvent(); }};
    ui::Button buy_Obj_drama_s3{this, "buy_Obj_drama_s3", [this] { BuyEvent(); }};
    ui::Button sale_Obj{this, "sale_Obj", [this] { SaleEvent(); }};
};
