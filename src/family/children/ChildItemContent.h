#pragma once

#include <array>
#include <memory>

#include "family/children/GrowUpOptions.h"

// What unfolds under a child's row: its traits and properties, and what it does and may do.
class ChildItemContent : public ui::Panel {
public:
    ChildItemContent(ui::Node* parent, std::string name, std::shared_ptr<ChildEntity> child);

    void UpdateUI();

private:
    void OnShown() override;
    void UpdateUI_Character();
    void UpdateUI_Post();
    void UpdateUI_Buffs();

    void WorkBySelf();
    void ShowAsHostAskTab();
    void CallBackHome();
    void ShowChangeCharacterTab();

    const std::shared_ptr<ChildEntity> entity;

    ui::Text txParentName{this, "txParentName"};
    ui::Image iconBuff{this, "iconBuff"};         // a house that helps children
    ui::Node iconBuff_gui{this, "iconBuff_gui"};  // a banquet's award that does
    std::array<ui::Text, 3> txCharacter{{{this, "txCharacter1"}, {this, "txCharacter2"}, {this, "txCharacter3"}}};
    ui::Button objBtnChangeCharacter{this, "objBtnChangeCharacter", [this] { ShowChangeCharacterTab(); }};
    ui::Series radarMap{this, "radarMap"};

    GrowUpOptions objGrowUp{this, "objGrowUp"};

    ui::Node objAdult{this, "objAdult"};
    ui::Text txWorkTips{&objAdult, "txWorkTips"};
    ui::Button btnWork{&objAdult, "btnWork", [this] { WorkBySelf(); }};
    ui::Button btnHost{&objAdult, "btnHost", [this] { ShowAsHostAskTab(); }};

    // A job or a management, with two figures.
    ui::Node objPost{this, "objPost"};
    ui::Text txPost{&objPost, "txPost"};
    ui::Text txEarningTitle{&objPost, "txEarningTitle"};
    ui::Text txEarning{&txEarningTitle, "txEarning"};
    ui::Text txShareTitle{&objPost, "txShareTitle"};
    ui::Text txShare{&objPost, "txShare"};
    ui::Button btnCallHome{&objPost, "btnCallHome", [this] { CallBackHome(); }};
};
