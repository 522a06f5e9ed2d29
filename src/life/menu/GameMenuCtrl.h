#pragma once

#include "life/menu/SettingsMenu.h"

// The settings within a life, with the help page and the way to retire early.
class GameMenuCtrl : public SettingsMenu {
public:
    GameMenuCtrl(ui::Node* parent, std::string name, ui::Dialog& earlyRetirement)
        : SettingsMenu(parent, std::move(name)), retire_obj(earlyRetirement) {}

private:
    void ClickRetire();

    ui::Button btnHelp{this, "btnHelp", [this] { help_obj.Open(); }};
    ui::Button btnRetire{this, "btnRetire", [this] { ClickRetire(); }};
    Leaflet help_obj{this, "help", ui::View{"HelpLeaflet"}};
    ui::Dialog& retire_obj;
};
