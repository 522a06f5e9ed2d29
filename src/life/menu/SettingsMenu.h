#pragma once

#include "life/menu/Leaflet.h"

// What the settings of both scenes share: the switches for music and effects, and the page about the game.
class SettingsMenu : public Leaflet {
public:
    using Leaflet::Leaflet;

private:
    void OnShown() override { UpdateSwitches(); }
    void ClickBgSound();
    void ClickSound();
    void UpdateSwitches();

    ui::Button btnBgSound{this, "btnBgSound", [this] { ClickBgSound(); }};
    ui::Button btnSound{this, "btnSound", [this] { ClickSound(); }};
    ui::Button btnAbout{this, "btnAbout", [this] { about_obj.Open(); }};
    Leaflet about_obj{this, "about", ui::View{"AboutLeaflet"}};
};
